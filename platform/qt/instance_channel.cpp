/*
 * The running copy listens on a local socket name and treats each incoming connection as a request
 * to show itself, without reading what was sent; a second start connects, writes a line and
 * disconnects.
 */
#include "platform/qt/instance_channel.h"

#include <QLocalSocket>

namespace platform {

namespace {

constexpr int kConnectTimeoutMs = 2000;

}  // namespace

InstanceChannel::InstanceChannel(const std::string& name, std::function<void()> on_request) {
    const QString server_name = QString::fromStdString(name);
    // Clears a socket a dead copy left under this name; otherwise listen would fail on it.
    QLocalServer::removeServer(server_name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // Without the channel the program still works; a second start then only exits.
    server_.listen(server_name);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_,
                     [this, on_request = std::move(on_request)] {
                         // Several connections can wait behind one signal, so all are taken; each
                         // socket deletes itself once disconnected.
                         while (QLocalSocket* socket = server_.nextPendingConnection()) {
                             QObject::connect(socket, &QLocalSocket::disconnected, socket,
                                              &QObject::deleteLater);
                             on_request();
                         }
                     });
}

bool notify_running_copy(const std::string& name) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(name));
    if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
    socket.write("show\n");
    const bool written = socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return written;
}

}  // namespace platform
