/*
 * Clears the three file-rights capabilities from the calling thread's effective set with raw
 * capget and capset; the constructor saves both effective words first, and the destructor writes
 * them back only if it had cleared them.
 */
#include "tests/support/FilesOwner.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lhp::test {

namespace {

// All three bits lie below 32, so they sit in data[0], the low word of the version 3 pair.
constexpr unsigned kRightsOverride =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool ReadCaps(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool WriteCaps(__user_cap_data_struct (&data)[2])
{
    // Pid 0: the calling thread only.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

AsFilesOwner::AsFilesOwner()
{
    __user_cap_data_struct data[2] = {};
    // When the capabilities cannot be read, active_ and dropped_ both stay false.
    if (!ReadCaps(data))
        return;
    effective_[0] = data[0].effective;
    effective_[1] = data[1].effective;
    if ((data[0].effective & kRightsOverride) == 0) {
        active_ = true;  // nothing to give up
        return;
    }
    data[0].effective &= ~kRightsOverride;
    // dropped_ is set only when capset succeeds, so the destructor restores only what it changed.
    dropped_ = active_ = WriteCaps(data);
}

AsFilesOwner::~AsFilesOwner()
{
    if (!dropped_)
        return;
    __user_cap_data_struct data[2] = {};
    if (!ReadCaps(data))
        return;
    data[0].effective = effective_[0];
    data[1].effective = effective_[1];
    WriteCaps(data);
}

}  // namespace lhp::test
