#include "channel/win/send_device_command.h"

#include "channel/device_commands.h"
#include "channel/win/tcp_connector.h"

namespace zu {

bool SendDeviceCommand(const std::wstring& address, std::string_view command) {
    k_TCPConnector connector(address, kCommandPort);
    if (connector.Connect() != k_BaseConnector::StateConnected) return false;
    char reply[kReplyBufferSize];
    connector.Exchange(kReadTypeCommand, reply, sizeof reply, 0, false, kDeviceCommandFormat);
    std::size_t sent = 0;
    const bool delivered = connector.Send(command, sent, kDeviceCommandFormat);
    // An orderly end: the reply to "R TP" may still be under way, and
    // closing on unread input would reset the connection under the command.
    connector.Disconnect();
    return delivered;
}

}  // namespace zu
