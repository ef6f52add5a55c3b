/*
 * Draws a status bar as a child widget at the bottom of a window's surface and keeps its parts and
 * texts. A bar is found again by its object name; the setting functions create it on first use
 * through make_bar, while the query functions only look it up and answer empty or zero when there
 * is none. Parts are either fixed right edges, where -1 reaches the right side, or in fit mode
 * edges computed from each text's width. An event filter on the surface re-places the bar on every
 * resize, and paintEvent draws each part as a sunken frame with its text.
 */
#include "statusbar.h"

#include "window_internal.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

class StatusBarWidget : public QWidget {
public:
    explicit StatusBarWidget(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("velmarin_status_bar"));
        setAutoFillBackground(true);
        // Placed before showing so the first paint has the right geometry; raise keeps the bar
        // above the surface's other children.
        place();
        show();
        raise();
    }

    void place()
    {
        QWidget* p = parentWidget();
        // The bar is the font's height plus 8 pixels tall and spans the whole width along the
        // bottom.
        int h = fontMetrics().height() + 8;
        setGeometry(0, p->height() - h, p->width(), h);
    }

    std::vector<int> edges;
    std::vector<std::string> texts;
    bool fit = false;   // each part as wide as its text

    // The frame takes 4 pixels of a part and the text's margins 5 more.
    static constexpr int part_padding = 12;

    int text_width(std::string_view text) const
    {
        return fontMetrics().horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    }

    std::vector<int> right_edges() const
    {
        // Fixed edges are returned as given, -1 included.
        if (!fit) return edges;
        std::vector<int> out;
        int right = 0;
        for (const std::string& t : texts) {
            // An empty text takes no width, so its edge equals the one before: widths 30 for
            // "Ready" and "" give edges 42 and 42, and paint skips the second part.
            if (!t.empty()) right += text_width(t) + part_padding;
            out.push_back(right);
        }
        return out;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 192, 192));
        const std::vector<int> shown = right_edges();
        int left = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            // A negative edge reaches the right side, and any edge is cut at the bar's width.
            int right = shown[i] < 0 ? width() : std::min(shown[i], width());
            if (right <= left) continue;
            // The frame is inset by 1 on the left and 2 at top and bottom: part 0 to 42 on a
            // 24-pixel bar gives the box (1, 2, 39, 20).
            QRect box(left + 1, 2, right - left - 3, height() - 4);
            // Grey top and left, white bottom and right: the part looks sunken.
            p.setPen(QColor(128, 128, 128));
            p.drawLine(box.topLeft(), box.topRight());
            p.drawLine(box.topLeft(), box.bottomLeft());
            p.setPen(QColor(255, 255, 255));
            p.drawLine(box.bottomLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomRight());
            p.setPen(Qt::black);
            p.drawText(box.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                       QString::fromStdString(texts[i]));
            left = right;
        }
    }
    // On a parent change or show the bar is placed again, since the parent's size may differ.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show) place();
        return QWidget::event(e);
    }
};

namespace {

StatusBarWidget* bar_of(const Window* w)
{
    // No bar for something that is not a window or has no surface yet.
    if (!is_window(w) || !w->surface) return nullptr;
    // Found by name: the class has no meta-object of its own to find it by.
    auto* widget = w->surface->findChild<QWidget*>(QStringLiteral("velmarin_status_bar"), Qt::FindDirectChildrenOnly);
    // Relies on the object name set in the StatusBarWidget constructor.
    return static_cast<StatusBarWidget*>(widget);
}

StatusBarWidget* make_bar(Window* w)
{
    // An existing bar is reused, so repeated calls never stack bars.
    if (StatusBarWidget* b = bar_of(w)) return b;
    if (!is_window(w) || !w->surface) return nullptr;
    auto* b = new StatusBarWidget(w->surface);
    // Follows the window's size.
    class Follower : public QObject {
    public:
        // Parented to the bar, so the follower is deleted with it; the filter watches the surface
        // the bar sits in.
        Follower(StatusBarWidget* bar) : QObject(bar), bar_(bar) { bar->parentWidget()->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize) bar_->place();
            // Returning false lets the resize reach the surface as usual.
            return false;
        }
        StatusBarWidget* bar_;
    };
    new Follower(b);
    return b;
}

}   // namespace

void status_bar_set_parts(Window* w, const std::vector<int>& right_edges)
{
    StatusBarWidget* b = make_bar(w);
    if (b == nullptr) return;
    b->edges = right_edges;
    b->fit = false;
    // Setting the parts also empties every text.
    b->texts.assign(right_edges.size(), std::string());
    b->update();
}

void status_bar_fit_parts(Window* w, int parts)
{
    StatusBarWidget* b = make_bar(w);
    if (b == nullptr) return;
    // In fit mode the edges are only placeholders that give the part count; a negative count gives
    // no parts.
    b->edges.assign(static_cast<std::size_t>(std::max(parts, 0)), -1);
    b->fit = true;
    b->texts.assign(b->edges.size(), std::string());
    b->update();
}

std::vector<int> status_bar_right_edges(const Window* w)
{
    StatusBarWidget* b = bar_of(w);
    return b ? b->right_edges() : std::vector<int>{};
}

int status_bar_text_width(const Window* w, std::string_view text)
{
    StatusBarWidget* b = bar_of(w);
    return b ? b->text_width(text) : 0;
}

void status_bar_set_text(Window* w, int part, std::string_view text)
{
    StatusBarWidget* b = make_bar(w);
    if (b == nullptr) return;
    if (b->edges.empty()) {   // a bar without parts is one part over the whole width
        b->edges = {-1};
        b->texts = {std::string()};
    }
    // A part outside the current parts is ignored.
    if (part < 0 || part >= static_cast<int>(b->texts.size())) return;
    b->texts[static_cast<size_t>(part)] = std::string(text);
    b->update();
}

void status_bar_clear(Window* w)
{
    // Clearing keeps the parts and creates no bar where none exists.
    if (StatusBarWidget* b = bar_of(w)) {
        std::fill(b->texts.begin(), b->texts.end(), std::string());
        b->update();
    }
}

int status_bar_part_count(const Window* w)
{
    StatusBarWidget* b = bar_of(w);
    // In fit mode this counts the placeholders set by status_bar_fit_parts.
    return b ? static_cast<int>(b->edges.size()) : 0;
}

std::string status_bar_text(const Window* w, int part)
{
    StatusBarWidget* b = bar_of(w);
    // An empty string when there is no bar or the part is out of range.
    if (b == nullptr || part < 0 || part >= static_cast<int>(b->texts.size())) return {};
    return b->texts[static_cast<size_t>(part)];
}

int status_bar_height(const Window* w)
{
    StatusBarWidget* b = bar_of(w);
    // 0 until a bar has been made for the window.
    return b ? b->height() : 0;
}
