#pragma once
// DummyIntCipher: the cipher the currencies use: both directions give the value unchanged, so the stored ints are
// the plain balances (stored progress of existing installs relies on that).

#include "game/services/IIntCipher.h"

namespace Gx::Services {

class DummyIntCipher final : public IIntCipher {
public:
    std::int32_t Encrypt(std::int32_t value) const override { return value; }
    std::int32_t Decrypt(std::int32_t value) const override { return value; }
};

} // namespace Gx::Services
