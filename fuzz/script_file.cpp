// Script files: the reading side of the interpreter (decoding, comment and
// block words, the flow check and the compilation of every line) against a
// fresh world, executing no verb, since a script may loop for ever by design.
#include "fuzz/FuzzSupport.h"
#include "script/T_cmdln.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] { lhp::ReadScriptForCheck(lhp::fuzz::Bytes(data, size)); });
}
