/*
 * Hands out either a heap block (calloc or malloc) or, from kHugeBlock bytes up, an anonymous
 * private mapping trimmed to start on a kHugeBlock boundary. mapped_ records which kind a block
 * is, and Release frees it the same way. Release runs from the destructor and before a move
 * assignment takes over another block. A moved-from block is left empty and frees nothing.
 */
#include "platform/LargeBlock.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace lhp {

LargeBlock::LargeBlock(std::size_t bytes, Contents contents) : size_(bytes)
{
    // Contents::Any uses malloc and leaves the bytes uninitialized. A mapped block is zero-filled
    // by the system whichever Contents is asked for.
    if (bytes < kHugeBlock) {
        // A zero-byte request still allocates one byte, so a constructed block never has a null
        // data().
        const std::size_t n = bytes == 0 ? 1 : bytes;
        data_ = static_cast<char*>(contents == Contents::Zeroed ? std::calloc(n, 1) : std::malloc(n));
        if (!data_)
            throw std::bad_alloc();
        return;
    }
    // Whole huge pages from a huge-page boundary: a mapping one huge page
    // longer, its ends cut off.
    const std::size_t length = (bytes + kHugeBlock - 1) / kHugeBlock * kHugeBlock;
    // One extra huge page is mapped so that an aligned range of that length is sure to fit inside.
    void* raw = mmap(nullptr, length + kHugeBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    // If raw lies 1 MiB past a 2 MiB boundary, aligned = raw + 1 MiB. The 1 MiB head is unmapped,
    // and the tail, 2 MiB minus the head, is also 1 MiB. The two always add up to one kHugeBlock;
    // an aligned raw loses only the tail.
    const std::uintptr_t aligned = (start + kHugeBlock - 1) / kHugeBlock * kHugeBlock;
    if (aligned > start)
        munmap(raw, aligned - start);
    if (const std::size_t tail = start + length + kHugeBlock - (aligned + length); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + length), tail);
    data_ = reinterpret_cast<char*>(aligned);
    // Only the trimmed length is recorded, which is exactly what remains mapped and what Release
    // unmaps.
    mapped_ = length;
#ifdef MADV_HUGEPAGE
    // Only advice: where huge pages are not to be had, the block stays as
    // it is.
    madvise(data_, length, MADV_HUGEPAGE);
#endif
}

LargeBlock::~LargeBlock()
{
    Release();
}

LargeBlock::LargeBlock(LargeBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0))
{
}

LargeBlock& LargeBlock::operator=(LargeBlock&& other) noexcept
{
    // Without this test, a self-move would free the block and then take over its own null pointer.
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void LargeBlock::Release() noexcept
{
    // Release leaves the object empty, so calling it again does nothing.
    if (!data_)
        return;
    if (mapped_)
        munmap(data_, mapped_);
    else
        std::free(data_);
    data_ = nullptr;
    size_ = mapped_ = 0;
}

}  // namespace lhp
