/*
 * Keeps menus as trees of MenuNode in a store that this file owns, and hands callers raw Menu
 * pointers. Every entry point checks a pointer against the store before using it, so a destroyed
 * menu is refused rather than read. set_menu binds a menu and a window both ways, and
 * attach_menu_bar rebuilds the window's Qt menu bar from the tree. Each node remembers its
 * QAction, so later changes to its state reach the widget through apply_state. A click on an item
 * posts the item's id as a command to its window. Lookups by id go depth first and take the first
 * leaf with that id.
 */
#include "menu.h"

#include "resources.h"
#include "window_internal.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <memory>

// state holds the mf_ bits. action is null until the node is shown on a bar, and again after Qt
// deletes that action, in which case apply_state leaves the node alone.
struct MenuNode {
    std::string text;
    int id = 0;
    bool separator = false;
    bool popup = false;
    unsigned state = mf_enabled;
    std::vector<MenuNode> items;
    QPointer<QAction> action;
};

// window is the window the menu is set on. It is set by set_menu and cleared there when another
// menu replaces this one.
struct Menu {
    std::vector<MenuNode> items;
    Window* window = nullptr;
};

namespace {

// The store owns every live menu. It grows through create_menu, and only destroy_menu shrinks it.
std::vector<std::unique_ptr<Menu>>& menu_store()
{
    static std::vector<std::unique_ptr<Menu>> s;
    return s;
}

// A linear scan, so every checked call costs one pass over the live menus.
bool menu_alive(const Menu* m)
{
    if (m == nullptr) return false;
    for (const auto& p : menu_store())
        if (p.get() == m) return true;
    return false;
}

// Copies the template tree recursively. grayed, inactive and checked map to mf_grayed, mf_disabled
// and mf_checked.
MenuNode node_from(const MenuItemTemplate& t)
{
    MenuNode n;
    n.text = t.text;
    n.id = t.id;
    n.separator = t.separator;
    n.popup = t.popup;
    n.state = (t.grayed ? mf_grayed : 0u) | (t.inactive ? mf_disabled : 0u) | (t.checked ? mf_checked : 0u);
    for (const auto& c : t.items) n.items.push_back(node_from(c));
    return n;
}

// Popups and separators never match. For example, with items [A id 5, popup {B id 5}] the search
// returns A, and B is never reached by id.
MenuNode* find_node(std::vector<MenuNode>& items, int id)
{
    for (auto& n : items) {
        if (!n.popup && !n.separator && n.id == id) return &n;
        if (n.popup)
            if (MenuNode* f = find_node(n.items, id)) return f;
    }
    return nullptr;
}

// Reuses the mutable search and changes nothing.
const MenuNode* find_node(const std::vector<MenuNode>& items, int id)
{
    return find_node(const_cast<std::vector<MenuNode>&>(items), id);
}

// The texts from the menu bar down to the first item with the id, depth
// first as find_node looks; false when there is none under `items`.
bool find_path(const std::vector<MenuNode>& items, int id, std::vector<std::string>& path)
{
    for (const auto& n : items) {
        if (!n.popup && !n.separator && n.id == id) {
            path.push_back(n.text);
            return true;
        }
        if (!n.popup) continue;
        path.push_back(n.text);
        if (find_path(n.items, id, path)) return true;
        path.pop_back();
    }
    return false;
}

// Gives the leaf ids in menu order, keeping duplicates.
void collect_ids(const std::vector<MenuNode>& items, std::vector<int>& out)
{
    for (const auto& n : items) {
        if (n.popup)
            collect_ids(n.items, out);
        else if (!n.separator)
            out.push_back(n.id);
    }
}

// Unlike find_node, this gathers the state of every leaf with the id.
void collect_states(const std::vector<MenuNode>& items, int id, std::vector<unsigned>& out)
{
    for (const auto& n : items) {
        if (n.popup)
            collect_states(n.items, id, out);
        else if (!n.separator && n.id == id)
            out.push_back(n.state);
    }
}

// An item is enabled only when neither mf_grayed nor mf_disabled is set. It is checkable only
// while it is checked.
void apply_state(MenuNode& n)
{
    if (!n.action) return;
    n.action->setEnabled((n.state & (mf_grayed | mf_disabled)) == 0);
    n.action->setCheckable((n.state & mf_checked) != 0);
    n.action->setChecked((n.state & mf_checked) != 0);
}

// The text as Qt shows it: the same '&' convention; a tab separates the
// accelerator text, which Qt shows at the right when it follows a tab too.
QString qt_text(const std::string& text) { return QString::fromStdString(text); }

// The lambda takes the window and the id by value. Because the action is the context object, the
// connection ends when Qt deletes the action.
void fill(QMenu* menu, std::vector<MenuNode>& items, Window* w)
{
    for (auto& n : items) {
        if (n.separator) {
            menu->addSeparator();
        } else if (n.popup) {
            QMenu* sub = menu->addMenu(qt_text(n.text));
            n.action = sub->menuAction();
            apply_state(n);
            fill(sub, n.items, w);
        } else {
            QAction* a = menu->addAction(qt_text(n.text));
            int id = n.id;
            // The connection is made for plain items only.
            QObject::connect(a, &QAction::triggered, a, [w, id] { post_command(w, id); });
            n.action = a;
            apply_state(n);
        }
    }
}

}   // namespace

namespace platform_detail {

// Only a QMainWindow top has a bar. Every call rebuilds the bar completely from w->menu.
void attach_menu_bar(Window* w)
{
    auto* mw = qobject_cast<QMainWindow*>(w->top.data());
    if (mw == nullptr) return;
    QMenuBar* bar = mw->menuBar();
    // The menus and items the bar made for the last menu are its own
    // children: taking them off the bar does not free them, and a program
    // that changes its language again and again would keep every menu it
    // ever showed.
    const QList<QAction*> shown = bar->actions();
    // After the bar is cleared, the popups and actions it owned are deleted later, and the actions
    // inside a popup go with that popup.
    bar->clear();
    for (QAction* a : shown) {
        if (auto* popup = a->menu<QMenu*>(); popup != nullptr && popup->parent() == bar)
            popup->deleteLater();
        else if (a->parent() == bar)
            a->deleteLater();
    }
    // With no menu set, the bar is hidden, though it stays empty.
    if (w->menu == nullptr) {
        bar->hide();
        return;
    }
    bar->show();
    for (auto& n : w->menu->items) {
        // Separators have no place on the bar itself.
        if (n.separator) continue;
        if (n.popup) {
            QMenu* sub = bar->addMenu(qt_text(n.text));
            n.action = sub->menuAction();
            apply_state(n);
            fill(sub, n.items, w);
        } else {
            // A plain item on the bar itself runs its command when clicked.
            QAction* a = bar->addAction(qt_text(n.text));
            int id = n.id;
            QObject::connect(a, &QAction::triggered, a, [w, id] { post_command(w, id); });
            n.action = a;
            apply_state(n);
        }
    }
}

// Clears the link first, so destroy_menu does not try to rebuild the bar.
void detach_menu(Window* w)
{
    if (w->menu == nullptr) return;
    Menu* m = w->menu;
    w->menu = nullptr;
    destroy_menu(m);   // a window's menu goes with it
}

}   // namespace platform_detail

// The returned pointer stays valid until destroy_menu is called for it.
Menu* create_menu(const MenuTemplate& table)
{
    auto m = std::make_unique<Menu>();
    for (const auto& t : table.items) m->items.push_back(node_from(t));
    menu_store().push_back(std::move(m));
    return menu_store().back().get();
}

// Returns null when no template has this name.
Menu* load_menu(std::string_view name)
{
    const MenuTemplate* t = find_menu_template(name);
    return t ? create_menu(*t) : nullptr;
}

void destroy_menu(Menu* menu)
{
    if (!menu_alive(menu)) return;
    // A menu still shown is first taken off its window, and the bar is rebuilt without it before
    // the menu's nodes are freed.
    if (menu->window != nullptr && is_window(menu->window) && menu->window->menu == menu) {
        // Still attached: detach it first.
        menu->window->menu = nullptr;
        platform_detail::attach_menu_bar(menu->window);
    }
    auto& store = menu_store();
    store.erase(std::remove_if(store.begin(), store.end(), [menu](const auto& p) { return p.get() == menu; }),
                store.end());
}

// The previous menu loses its window link but stays in the store, so the caller still owns it. A
// null menu removes the bar.
bool set_menu(Window* window, Menu* menu)
{
    if (!is_window(window)) return false;
    if (menu != nullptr && !menu_alive(menu)) return false;
    if (window->menu) window->menu->window = nullptr;
    window->menu = menu;
    if (menu) menu->window = window;
    platform_detail::attach_menu_bar(window);
    return true;
}

Menu* get_menu(const Window* window) { return is_window(window) ? window->menu : nullptr; }

// The new menu is loaded before anything changes, so an unknown name leaves the window as it was.
bool replace_menu(Window* window, std::string_view name, bool keep_states)
{
    if (!is_window(window)) return false;
    Menu* fresh = load_menu(name);
    if (fresh == nullptr) return false;
    Menu* old = window->menu;
    // States are copied before set_menu, whose rebuild of the bar applies them to the new actions.
    if (keep_states && old) copy_menu_item_states(old, fresh);
    set_menu(window, fresh);
    // Because set_menu has already cleared the old menu's window link, destroying it does not
    // touch the bar again.
    if (old) destroy_menu(old);
    return true;
}

void draw_menu_bar(Window* window)
{
    if (!is_window(window) || !window->top) return;
    if (auto* mw = qobject_cast<QMainWindow*>(window->top.data())) mw->menuBar()->update();
}

// Only the enable bits are replaced, and mf_checked is kept. For example, a state of
// checked|grayed with a request of disabled becomes checked|disabled and returns grayed. The
// result is -1 when the menu is dead or the id is absent.
int enable_menu_item(Menu* menu, int id, unsigned state)
{
    if (!menu_alive(menu)) return -1;
    MenuNode* n = find_node(menu->items, id);
    if (n == nullptr) return -1;
    unsigned previous = n->state;
    n->state = (n->state & mf_checked) | (state & (mf_grayed | mf_disabled));
    apply_state(*n);
    return static_cast<int>(previous & (mf_grayed | mf_disabled));
}

// Returns all the bits, checked included, or -1 when the menu is dead or the id is absent.
int get_menu_item_state(const Menu* menu, int id)
{
    if (!menu_alive(menu)) return -1;
    const MenuNode* n = find_node(menu->items, id);
    return n ? static_cast<int>(n->state) : -1;
}

std::string get_menu_item_text(const Menu* menu, int id)
{
    if (!menu_alive(menu)) return {};
    const MenuNode* n = find_node(menu->items, id);
    return n ? n->text : std::string();
}

// The path is empty for a dead menu or an absent id.
std::vector<std::string> get_menu_item_path(const Menu* menu, int id)
{
    std::vector<std::string> path;
    if (menu_alive(menu)) find_path(menu->items, id, path);
    return path;
}

// Ids in `to` that are missing from `from` keep their template state.
void copy_menu_item_states(const Menu* from, Menu* to)
{
    if (!menu_alive(from) || !menu_alive(to)) return;
    // By id, first occurrence to first occurrence, as the menu state is kept
    // by command: a second occurrence of an id keeps its own state.
    std::vector<int> ids;
    collect_ids(to->items, ids);
    for (int id : ids) {
        const MenuNode* o = find_node(from->items, id);
        MenuNode* n = find_node(to->items, id);
        if (o == nullptr || n == nullptr) continue;
        n->state = o->state;
        apply_state(*n);
    }
}

std::vector<int> menu_item_ids(const Menu* menu)
{
    std::vector<int> out;
    if (menu_alive(menu)) collect_ids(menu->items, out);
    return out;
}

// Gives one entry per occurrence of the id, in menu order.
std::vector<unsigned> menu_item_states(const Menu* menu, int id)
{
    std::vector<unsigned> out;
    if (menu_alive(menu)) collect_states(menu->items, id, out);
    return out;
}
