#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

// Asking the window manager of the test's X server, as a pager or the
// frame's buttons would, and reading its stacking order.
inline xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

inline xcb_atom_t Atom(const char* name) {
    xcb_connection_t* connection = Connection();
    const auto cookie = xcb_intern_atom(connection, false, std::uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Sent to the root window as a pager or the frame's buttons would have the
// window manager act, so that the program learns of the change only from the
// window manager, as it does when the pupil clicks the frame.
inline void AskWindowManager(QWidget* window, const char* type, std::array<std::uint32_t, 5> data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = Atom(type);
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(Connection(), false, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(Connection());
}

inline void Minimise(QWidget* window) {
    constexpr std::uint32_t kIconicState = 3;
    AskWindowManager(window, "WM_CHANGE_STATE", {kIconicState, 0, 0, 0, 0});
}

inline void Maximise(QWidget* window) {
    constexpr std::uint32_t kAdd = 1;
    constexpr std::uint32_t kFromTheUser = 2;
    AskWindowManager(window, "_NET_WM_STATE",
                     {kAdd, Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                      Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), kFromTheUser, 0});
}

// The window's frame: its ancestor that is a child of the root.
inline xcb_window_t Frame(QWidget* window) {
    xcb_window_t current = xcb_window_t(window->winId());
    for (;;) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), current), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        free(tree);
        if (parent == Root() || parent == XCB_WINDOW_NONE)
            return current;
        current = parent;
    }
}

// True when the first window's frame is stacked above the second's.
inline bool InFrontOf(QWidget* front, QWidget* back) {
    const xcb_window_t frontFrame = Frame(front);
    const xcb_window_t backFrame = Frame(back);
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), Root()), nullptr);
    if (!tree)
        return false;
    // Children come bottom first.
    const xcb_window_t* children = xcb_query_tree_children(tree);
    int frontIndex = -1;
    int backIndex = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (children[i] == frontFrame)
            frontIndex = i;
        if (children[i] == backFrame)
            backIndex = i;
    }
    free(tree);
    return frontIndex >= 0 && backIndex >= 0 && frontIndex > backIndex;
}
