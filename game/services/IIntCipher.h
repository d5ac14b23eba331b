#pragma once
// IIntCipher: the encoding of one stored currency balance (Encrypt on write, Decrypt on read).

#include <cstdint>

namespace Gx::Services {

class IIntCipher {
public:
    virtual ~IIntCipher() = default;
    virtual std::int32_t Encrypt(std::int32_t value) const = 0;
    virtual std::int32_t Decrypt(std::int32_t value) const = 0;

protected:
    IIntCipher() = default;
    IIntCipher(const IIntCipher&) = default;
    IIntCipher& operator=(const IIntCipher&) = default;
};

} // namespace Gx::Services
