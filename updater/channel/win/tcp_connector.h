// The instrument command channel over a Winsock TCP connection.
#pragma once

#include <winsock2.h>

#include <memory>
#include <string>

#include "channel/base_connector.h"
#include "channel/device_address.h"
#include "channel/steady_clock.h"
#include "channel/win/winsock_stream.h"

namespace zu {

class k_TCPConnector : public k_BaseConnector {
public:
    static constexpr int kReceiveBufferBytes = 16384;

    // "host" or "host:port"; without a usable port, defaultPort (2010 for 0).
    k_TCPConnector(const std::wstring& address, std::uint16_t defaultPort);
    ~k_TCPConnector() override;

    // Echo check, then a blocking connect; 2 when connected. Otherwise 0
    // with LastError: a socket error number, or 41 when the device did not
    // answer the echo request.
    std::uint8_t Connect() override;
    // Ends the connection in order (see WinsockStream::ShutdownAndDrain).
    void Disconnect() override;
    std::wstring ErrorText(int code) const override;

    bool Ping(u_long address);

    const std::wstring& Host() const { return host_; }
    std::uint16_t Port() const { return port_; }

protected:
    void ReportFailure(const char* operation, int error) override;

private:
    // The host's IPv4 address in network byte order; false when it has none.
    bool ResolveHost(u_long& address);
    void ConnectFailed(const wchar_t* text);

    SteadyClock steadyClock_;
    std::wstring host_;
    bool hostTooLong_;
    std::uint16_t port_;
    SOCKET socket_ = INVALID_SOCKET;
    std::unique_ptr<WinsockStream> socketStream_;
};

}  // namespace zu
