#pragma once
// ILoaderScreen: what the game manager asks of the start-up loader picture (the presentation's LoaderScreen
// implements it): show it over everything while the game starts, hide it once the game has started.

namespace Brindle::Game {

class ILoaderScreen {
public:
    virtual ~ILoaderScreen() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ILoaderScreen() = default;
    ILoaderScreen(const ILoaderScreen&) = default;
    ILoaderScreen& operator=(const ILoaderScreen&) = default;
};

} // namespace Brindle::Game
