/*
 * Encrypts texts with libsodium's secretbox and writes them as hex digits that hold nonce,
 * authentication tag and ciphertext in that order. Both directions fetch the key from one file,
 * which is made when none of the right size is found.
 */
#include "core/Secrets.h"

#include "engine/Files.h"

#include <sodium.h>

#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr char kKeyFile[] = "secret.key";
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

std::optional<Bytes> installationKey()
{
    if (sodium_init() < 0)
        return std::nullopt;
    const std::string path = engine::files().writablePath() + kKeyFile;
    if (const auto stored = engine::files().read(path); stored && stored->size() == crypto_secretbox_KEYBYTES)
        return Bytes(stored->begin(), stored->end());

    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    // A key that could not be stored is not handed out, since what it sealed could not be opened
    // after a restart.
    if (!engine::writeFileAtomically(path, std::string(key.begin(), key.end())))
        return std::nullopt;
    return key;
}

} // namespace

std::optional<std::string> sealSecret(std::string_view secret)
{
    const auto key = installationKey();
    if (!key)
        return std::nullopt;

    const Bytes plain(secret.begin(), secret.end());
    Bytes box(kOverhead + plain.size());
    // A nonce must not repeat under one key, so each call draws a new one and puts it in front.
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(box.data() + kNonceSize, plain.data(), plain.size(), box.data(), key->data());

    std::vector<char> hex(2 * box.size() + 1);
    return sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size());
}

std::optional<std::string> openSecret(std::string_view sealed)
{
    Bytes box(sealed.size() / 2);
    // The length test comes first because the size of `plain` below would otherwise wrap around.
    // With no end pointer, sodium_hex2bin fails on any character that is not a hex digit.
    if (box.size() < kOverhead ||
        sodium_hex2bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, nullptr, nullptr) != 0)
        return std::nullopt;

    const auto key = installationKey();
    Bytes plain(box.size() - kOverhead);
    if (!key || crypto_secretbox_open_easy(plain.data(), box.data() + kNonceSize, box.size() - kNonceSize, box.data(),
                                           key->data()) != 0)
        return std::nullopt;
    return std::string(plain.begin(), plain.end());
}
