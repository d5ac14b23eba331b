/*
 * Forwards each call to the one writer, which takes over the path, so path() reads the writer's
 * copy.
 */
#include "engine/net/detail/FileSink.h"

#include <utility>

namespace Engine::Net::Detail {

FileSink::FileSink(std::string path) : writer_(std::move(path)) {}

void FileSink::Write(const void* data, std::size_t size) {
    writer_.Write(data, size);
}

void FileSink::Commit() {
    writer_.Commit();
}

void FileSink::Discard() noexcept {
    writer_.Discard();
}

} // namespace Engine::Net::Detail
