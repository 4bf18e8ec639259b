// Large blocks of memory that are written once, front to back: the row
// arenas of loaded tables and the images of table files being written.
//
// Rules callers rely on:
// - A block is zeroed, unless asked for as `Contents::Any` (a block that is
//   written before it is read needs no zeroing pass); its address is
//   aligned for any value.
// - A block of at least kHugeBlock bytes is mapped on its own and, where the
//   system gives huge pages on request, asked for them: filling it then
//   takes one page fault per 2 MiB instead of one per 4 KiB page, which on
//   a virtual machine costs more than the writing. Untouched huge pages are
//   never made, so a block filled only in part holds at most one huge page
//   more than it uses.
// - A smaller block comes from the heap, as any other.
// - Failure to get the memory raises std::bad_alloc.
#pragma once

#include <cstddef>

namespace lhp {

class LargeBlock {
public:
    static constexpr std::size_t kHugeBlock = std::size_t(2) << 20;
    enum class Contents { Zeroed, Any };

    LargeBlock() = default;
    explicit LargeBlock(std::size_t bytes, Contents contents = Contents::Zeroed);
    ~LargeBlock();
    LargeBlock(LargeBlock&& other) noexcept;
    LargeBlock& operator=(LargeBlock&& other) noexcept;
    LargeBlock(const LargeBlock&) = delete;
    LargeBlock& operator=(const LargeBlock&) = delete;

    char* data() const { return data_; }
    std::size_t size() const { return size_; }
    // Mapped on its own (true) or taken from the heap.
    bool Mapped() const { return mapped_ != 0; }

private:
    void Release() noexcept;
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;  // bytes of the mapping, 0 for a heap block
};

}  // namespace lhp
