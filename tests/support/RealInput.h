#pragma once
// Input as the user gives it: key presses and clicks enter GTK's main event
// path as the X server's events do (GDK events handed to gtk_main_do_event),
// so the toolkit's own routing decides who sees them: the focused pane, the
// frame's accelerators, menu mnemonics. Nothing here depends on which window
// the X server thinks has the focus, so tests sharing one display do not
// disturb each other.
#include <gtk/gtk.h>
#include <gdk/gdkkeysyms.h>

#include <wx/aui/auibar.h>
#include <wx/menuitem.h>
#include <wx/window.h>

namespace realinput {

inline GdkDevice* Device(GdkWindow* window, bool keyboard)
{
    GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
    return keyboard ? gdk_seat_get_keyboard(seat) : gdk_seat_get_pointer(seat);
}

inline void SendKey(GdkWindow* window, GdkEventType type, guint keyval, guint state)
{
    GdkEvent* event = gdk_event_new(type);
    event->key.window = GDK_WINDOW(g_object_ref(window));
    event->key.send_event = FALSE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.state = state;
    event->key.keyval = keyval;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(window));
    if (gdk_keymap_get_entries_for_keyval(keymap, keyval, &keys, &count) && count > 0) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    gdk_event_set_device(event, Device(window, true));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

// Presses and releases a key on the top-level window of `window`; keyval is
// the GDK key (GDK_KEY_Q for Shift+Q), state the modifiers held
// (GDK_SHIFT_MASK, GDK_CONTROL_MASK, GDK_MOD1_MASK for Alt).
inline void PressKey(wxWindow* window, guint keyval, guint state = 0)
{
    GdkWindow* top = gtk_widget_get_window(wxGetTopLevelParent(window)->m_widget);
    SendKey(top, GDK_KEY_PRESS, keyval, state);
    SendKey(top, GDK_KEY_RELEASE, keyval, state);
}

// The GDK form of a key of the menu table ("Ctrl+S", "Shift+Q", "Del").
inline bool KeyOf(const wxString& accel, guint& keyval, guint& state)
{
    wxAcceleratorEntry entry;
    if (!entry.FromString(accel))
        return false;
    state = 0;
    if (entry.GetFlags() & wxACCEL_CTRL)
        state |= GDK_CONTROL_MASK;
    if (entry.GetFlags() & wxACCEL_SHIFT)
        state |= GDK_SHIFT_MASK;
    if (entry.GetFlags() & wxACCEL_ALT)
        state |= GDK_MOD1_MASK;
    const int code = entry.GetKeyCode();
    switch (code) {
    case WXK_DELETE: keyval = GDK_KEY_Delete; break;
    case WXK_INSERT: keyval = GDK_KEY_Insert; break;
    default:
        if (code >= WXK_F1 && code <= WXK_F12) {
            keyval = GDK_KEY_F1 + guint(code - WXK_F1);
            break;
        }
        if (code < 'A' || code > 'Z')
            return false;
        // Shift gives the capital's key value, as the keyboard does.
        keyval = (state & GDK_SHIFT_MASK) ? gdk_unicode_to_keyval(code)
                                          : gdk_unicode_to_keyval(code - 'A' + 'a');
    }
    return true;
}

// What GTK does when the user clicks a menu entry: it activates the entry
// (wx then sends the command only if the entry is enabled).
inline void ClickMenuItem(wxMenuItem* item)
{
    gtk_menu_item_activate(GTK_MENU_ITEM(item->GetMenuItem()));
}

// wx drops a pointer event equal byte for byte to the last one of its kind
// (the toolkit can report one event twice); two clicks at one point are not
// the same event, so each carries a count in reserved modifier bits (14 to
// 25) that nothing reads.
inline guint Distinct(guint state)
{
    static guint count = 0;
    count = (count + 1) & 0xFFF;
    return state | (count << 14);
}

// A button event of the left button at a point of the window's client area;
// `state` is what is held at the time (GDK_BUTTON1_MASK on a release).
inline void SendButton(wxWindow* window, GdkEventType type, const wxPoint& at, guint state)
{
    GdkWindow* target = window->GTKGetDrawingWindow();
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(target));
    event->button.send_event = FALSE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = at.x;
    event->button.y = at.y;
    event->button.button = 1;
    event->button.state = Distinct(state);
    gdk_event_set_device(event, Device(target, false));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

inline void SendButton(wxWindow* window, GdkEventType type, const wxPoint& at)
{
    SendButton(window, type, at, type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0);
}

// The pointer moving to a point of the window's client area, with the
// buttons and keys of `state` held (GDK_BUTTON1_MASK while dragging).
inline void MovePointer(wxWindow* window, const wxPoint& at, guint state = 0)
{
    GdkWindow* target = window->GTKGetDrawingWindow();
    GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
    event->motion.window = GDK_WINDOW(g_object_ref(target));
    event->motion.send_event = FALSE;
    event->motion.time = GDK_CURRENT_TIME;
    event->motion.x = at.x;
    event->motion.y = at.y;
    event->motion.state = Distinct(state);
    event->motion.is_hint = FALSE;
    gdk_event_set_device(event, Device(target, false));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

// A left click: press and release at one point.
inline void Click(wxWindow* window, const wxPoint& at)
{
    SendButton(window, GDK_BUTTON_PRESS, at);
    SendButton(window, GDK_BUTTON_RELEASE, at);
}

// A double click as wx passes it on: press, release, the double press,
// release (the second plain press that comes with the double press is
// dropped when both are queued, as they are from the X server).
inline void DoubleClick(wxWindow* window, const wxPoint& at)
{
    SendButton(window, GDK_BUTTON_PRESS, at);
    SendButton(window, GDK_BUTTON_RELEASE, at);
    SendButton(window, GDK_2BUTTON_PRESS, at);
    SendButton(window, GDK_BUTTON_RELEASE, at);
}

// A drag with the left button from one point to another in `steps` moves.
inline void Drag(wxWindow* window, const wxPoint& from, const wxPoint& to, int steps = 4)
{
    SendButton(window, GDK_BUTTON_PRESS, from);
    for (int i = 1; i <= steps; ++i)
        MovePointer(window, from + (to - from) * i / steps, GDK_BUTTON1_MASK);
    SendButton(window, GDK_BUTTON_RELEASE, to);
}

// A left click in the middle of a tool bar button.
inline void ClickTool(wxAuiToolBar* bar, int wxId)
{
    const wxRect rect = bar->GetToolRect(wxId);
    const wxPoint centre = rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    SendButton(bar, GDK_BUTTON_PRESS, centre);
    SendButton(bar, GDK_BUTTON_RELEASE, centre);
}

}
