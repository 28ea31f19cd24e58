/*
 * Walks the IP helper's adapters in order, runs the discovery exchange on each adapter that has an
 * IPv4 network, and returns the first adapter on which the sought device answered. The hooks keep
 * the window serviced between steps and carry progress lines and warnings out.
 */
#include "discovery/win/find_adapter.h"

#include <winsock2.h>
#include <windows.h>

#include "common/win/text_convert.h"
#include "discovery/discovery_reply.h"
#include "discovery/scan_reply.h"
#include "discovery/win/adapter_exchange.h"
#include "discovery/win/network_adapters.h"

namespace zu {

std::uint32_t FindAdapterForDevice(const char* deviceAddress, std::string* adapterAddress,
                                   const AdapterSearchHooks& hooks) {
    hooks.WriteLine(hooks.Translate(L"Searching for network adapters..."));
    for (const NetworkAdapter& adapter : GetAdapterList()) {
        hooks.Pump();
        DiscoverySocket socket;
        // A fresh socket is made for each adapter; when it cannot be opened, the adapter is
        // skipped without a log line.
        if (!socket.IsOpen()) continue;
        const std::uint32_t network = AdapterNetwork(adapter);
        // An adapter without a usable address gives network 0 and is skipped.
        if (network == 0) continue;
        in_addr networkAddress{};
        networkAddress.s_addr = network;
        std::wstring subnetLine = hooks.Translate(L"Querying subnet %s...");
        // When the translated text lacks the %s slot, the line is logged without the subnet.
        const std::size_t slot = subnetLine.find(L"%s");
        if (slot != std::wstring::npos) subnetLine.replace(slot, 2, FromSystemCodePage(inet_ntoa(networkAddress)));
        hooks.WriteLine(subnetLine);
        hooks.Pump();

        bool answered = false;
        ExchangeHandlers handlers;
        handlers.BeforeEachRead = hooks.Pump;
        handlers.OnReadError = [&](int error) { hooks.Warn(L"Socket error " + std::to_wstring(error)); };
        handlers.OnDatagram = [&](const ReceivedDatagram& datagram) {
            const DiscoveryReply reply = ParseDiscoveryReply(datagram.Bytes.data(), datagram.Bytes.size());
            if (reply.Kind == ReplyKind::Malformed) {
                hooks.Warn(FromSystemCodePage(MalformedReplyMessage(reply.Text, datagram.SenderAddress)));
            }
            if (IsSoughtDevice(reply, datagram.SenderAddress, deviceAddress)) answered = true;
        };
        // An adapter that cannot take part (its port held by another tool)
        // must not hide the instrument behind the next one.
        const std::string failure =
            ExchangeFailureLine(RunDiscoveryExchange(socket, adapter.Address, handlers), adapter.Address);
        // The failure line is written before answered is checked, so it is logged even for the
        // adapter that is returned.
        if (!failure.empty()) hooks.WriteLine(FromSystemCodePage(failure));
        if (answered) {
            if (adapterAddress) *adapterAddress = adapter.Address;
            // The dotted text is turned back into a number with inet_addr, which keeps it in
            // network byte order.
            return static_cast<std::uint32_t>(inet_addr(adapter.Address.c_str()));
        }
    }
    return 0;
}

}  // namespace zu
