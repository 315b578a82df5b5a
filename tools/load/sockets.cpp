/*
 * Speaks the client's side of WebSocket over plain blocking TCP sockets, with one epoll descriptor
 * to tell which of them have something to read. Open sends the handshake without waiting for the
 * answer, and frames sent before it comes are held back on the connection. Poll finds the readable
 * sockets and passes each to Read, which finishes the handshake if need be, cuts the bytes into
 * frames and hands the text ones to the receiver. Nothing is read outside Poll, so it must be
 * called for handshakes to end and pings to be answered.
 */
#include "sockets.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

namespace load {
namespace {

constexpr std::string_view HANDSHAKE =
    "GET / HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n";
constexpr std::string_view END_OF_HEAD = "\r\n\r\n";

enum Opcode { TEXT = 1, PING = 9, PONG = 10 };
constexpr int FINAL = 0x80;
constexpr int MASKED = 0x80;
constexpr int OPCODE_BITS = 0x0f;
/// In place of a length: the length follows in two bytes, or in eight.
constexpr size_t LENGTH_16 = 126;
constexpr size_t LENGTH_64 = 127;
constexpr size_t MASK_BYTES = 4;

// A send that stays blocked this long fails, and WriteAll then throws instead of hanging the only
// thread.
constexpr timeval LONGEST_WRITE{.tv_sec = 10};

int Checked(ssize_t result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return static_cast<int>(result);
}

void WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a broken
        // connection into an error to throw, where SIGPIPE would end the process.
        bytes.remove_prefix(Checked(send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL), "send"));
    }
}

size_t BytesOfLength(size_t lengthCode) {
    return lengthCode == LENGTH_64 ? 8 : lengthCode == LENGTH_16 ? 2 : 0;
}

// The payload points into the buffer the frame was taken from and lasts only as long as those
// bytes stay put.
struct Frame {
    int opcode;
    std::string_view payload;
};

/// None until a whole one is there. The server neither masks nor fragments.
std::optional<Frame> TakeFrame(std::string_view& bytes) {
    if (bytes.size() < 2) return std::nullopt;
    const auto byte = [&](size_t index) { return static_cast<unsigned char>(bytes[index]); };
    const size_t head = 2 + BytesOfLength(byte(1));
    if (bytes.size() < head) return std::nullopt;
    // A short length is in the second byte itself; a longer one is built from the bytes after it,
    // highest first. For 126, 1, 44 it is 1 << 8 | 44 = 300.
    size_t length = head == 2 ? byte(1) : 0;
    for (size_t index = 2; index < head; ++index) length = length << 8 | byte(index);
    // Written as a subtraction because head + length could wrap for an eight-byte length. Until
    // the payload is whole, bytes stays untouched for the next try.
    if (bytes.size() - head < length) return std::nullopt;

    const Frame frame{byte(0) & OPCODE_BITS, bytes.substr(head, length)};
    bytes.remove_prefix(head + length);
    return frame;
}

}  // namespace

Sockets::Sockets(int port) : port(port), poller(Checked(epoll_create1(0), "epoll")) {}

Sockets::~Sockets() {
    for (const Connection& connection : connections) {
        if (connection.descriptor >= 0) close(connection.descriptor);
    }
    close(poller);
}

size_t Sockets::Open() {
    const int descriptor = Checked(socket(AF_INET, SOCK_STREAM, 0), "socket");
    // Stored before anything else can fail, so that the destructor closes the descriptor if a
    // later step throws.
    connections.push_back({descriptor});
    const int yes = 1;
    // Otherwise small messages could be held back to be joined with later ones, and that would
    // count as delay.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &LONGEST_WRITE, sizeof LONGEST_WRITE);
    setsockopt(descriptor, SOL_SOCKET, SO_TIMESTAMPNS, &yes, sizeof yes);

    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    Checked(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
    epoll_event interest{.events = EPOLLIN, .data = {.u64 = connections.size() - 1}};
    Checked(epoll_ctl(poller, EPOLL_CTL_ADD, descriptor, &interest), "epoll");
    WriteAll(descriptor, HANDSHAKE);
    return connections.size() - 1;
}

void Sockets::Send(size_t socket, std::string_view message) {
    if (connections[socket].descriptor >= 0) SendFrame(connections[socket], TEXT, message);
}

void Sockets::Close(size_t socket) {
    Connection& connection = connections[socket];
    if (connection.descriptor < 0) return;
    epoll_ctl(poller, EPOLL_CTL_DEL, connection.descriptor, nullptr);
    // The slot stays with -1 in it, so the numbers of the other sockets hold, and a second Close
    // or a later Send does nothing.
    close(std::exchange(connection.descriptor, -1));
}

void Sockets::SendFrame(Connection& connection, int opcode, std::string_view payload) {
    const size_t size = payload.size();
    // 125 bytes fit in the code itself, 300 take code 126 and the bytes 1 and 44, and 65,536 take
    // code 127 and eight bytes.
    const size_t lengthCode = size < LENGTH_16 ? size : size <= UINT16_MAX ? LENGTH_16 : LENGTH_64;
    std::string frame{static_cast<char>(FINAL | opcode), static_cast<char>(MASKED | lengthCode)};
    for (size_t left = BytesOfLength(lengthCode); left-- > 0;) frame += static_cast<char>(size >> 8 * left);
    // Any mask costs the server the same, and this one costs us nothing.
    frame.append(MASK_BYTES, '\0').append(payload);

    if (connection.isUpgraded) return WriteAll(connection.descriptor, frame);
    connection.heldBack += frame;
}

void Sockets::Poll(std::chrono::milliseconds patience, Receiver receive) {
    epoll_event ready[256];
    const int count = epoll_wait(poller, ready, std::size(ready), static_cast<int>(patience.count()));
    timespec system = {};
    clock_gettime(CLOCK_REALTIME, &system);
    // Taken afresh at each Poll, so that an adjustment of the system clock doesn't spoil the
    // stamps for the rest of the run.
    steadyLessSystem = std::chrono::steady_clock::now().time_since_epoch() -
                       std::chrono::seconds(system.tv_sec) - std::chrono::nanoseconds(system.tv_nsec);
    for (int index = 0; index < count; ++index) Read(ready[index].data.u64, receive);
}

void Sockets::Read(size_t socket, Receiver receive) {
    // This refers into the vector, which Open may move, so the receiver must not open sockets.
    Connection& connection = connections[socket];
    char chunk[64 * 1024];
    iovec into{chunk, sizeof chunk};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
    msghdr header{
        .msg_iov = &into, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
    const int size = Checked(recvmsg(connection.descriptor, &header, 0), "receive");
    if (size == 0) throw std::runtime_error("the server closed a connection");
    arrivedAt = std::chrono::steady_clock::now();
    for (cmsghdr* part = CMSG_FIRSTHDR(&header); part; part = CMSG_NXTHDR(&header, part)) {
        if (part->cmsg_level != SOL_SOCKET || part->cmsg_type != SCM_TIMESTAMPNS) continue;
        timespec stamp = {};
        std::memcpy(&stamp, CMSG_DATA(part), sizeof stamp);
        const auto system = std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec);
        // The converted stamp can come out slightly later than now; the smaller of the two keeps
        // the reader's time from going negative.
        arrivedAt = std::min(arrivedAt, std::chrono::steady_clock::time_point(system + steadyLessSystem));
    }
    connection.incoming.append(chunk, size);

    std::string_view unread = connection.incoming;
    if (!connection.isUpgraded) {
        const size_t end = unread.find(END_OF_HEAD);
        // The answer's head may come in pieces; they stay in incoming until its end is there.
        if (end == unread.npos) return;
        unread.remove_prefix(end + END_OF_HEAD.size());
        connection.isUpgraded = true;
        // Sent before any frame is handed on, so held messages go out ahead of the receiver's
        // replies.
        WriteAll(connection.descriptor, std::exchange(connection.heldBack, {}));
    }
    while (const std::optional<Frame> frame = TakeFrame(unread)) {
        if (frame->opcode == TEXT) receive(socket, frame->payload);
        if (frame->opcode == PING) SendFrame(connection, PONG, frame->payload);
    }
    // Drops what was used and keeps the start of an unfinished frame: with 10 bytes held and 4
    // unread, the first 6 go.
    connection.incoming.erase(0, connection.incoming.size() - unread.size());
}

}  // namespace load
