#include "tests/support/FileModes.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {
namespace {

constexpr unsigned kOverrides = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);

/// Of the calling thread.
bool capabilities(__user_cap_data_struct (&data)[2], bool set)
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

FileModesHold::FileModesHold()
{
    __user_cap_data_struct data[2] = {};
    if (!capabilities(data, false))
        return;
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    // Both capabilities are in the first word. They stay permitted, so that they can be taken back.
    data[0].effective &= ~kOverrides;
    m_lowered = capabilities(data, true);
}

FileModesHold::~FileModesHold()
{
    __user_cap_data_struct data[2] = {};
    if (!m_lowered || !capabilities(data, false))
        return;
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    capabilities(data, true);
}

} // namespace support
