// Tests run as root, whose capabilities let it past the mode bits of every
// file. While an AsFilesOwner guard lives, the calling thread acts as the
// files' owner instead: the capabilities that override file rights
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER) leave its effective
// set, so a file of mode 000 cannot be read and one of mode 444 cannot be
// written, as for a forester working on his own files. The rights come back
// when the guard goes. Other threads and processes keep theirs. A process
// that is not root has nothing to give up and already meets the mode bits.
#pragma once

namespace lhp::test {

class AsFilesOwner {
public:
    AsFilesOwner();
    ~AsFilesOwner();
    AsFilesOwner(const AsFilesOwner&) = delete;
    AsFilesOwner& operator=(const AsFilesOwner&) = delete;

    // False when the capabilities could not be given up (the test cannot
    // show what mode bits refuse and should skip).
    bool Active() const { return active_; }

private:
    bool active_ = false;
    bool dropped_ = false;
    unsigned effective_[2] = {0, 0};
};

}  // namespace lhp::test
