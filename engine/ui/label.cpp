/*
 * Measures and paints a text, keeping the last layout for as long as it fits. Layout compares the
 * cached size and style with the present ones, since both can change without a call to the label.
 * Text and markup are not compared, so whatever changes them must drop the cache, as SetText does.
 */
#include "engine/ui/label.h"

#include "engine/render/painter.h"

namespace engine {

Label::Label(std::string text, TextStyle textStyle) : style(textStyle), text_(std::move(text)) {}

std::string Label::PlainText() const {
    return markup_ == Markup::Rich ? Log::WithoutTags(text_) : text_;
}

void Label::SetText(std::string text, Markup markup) {
    if (text == text_ && markup == markup_) return;
    text_ = std::move(text);
    markup_ = markup;
    cache_.reset();
}

Vec2 Label::PreferredSize(float width) const {
    TextStyle unshrunk = style;
    // A share of 1 rules out shrinking, so the result is the full size.
    unshrunk.shrinkTo = 1;
    return TextLayout(text_, markup_, unshrunk, {width, 0}).Size();
}

void Label::Paint(Painter& painter) const {
    if (!text_.empty() && color.a > 0) painter.Text(Layout(), TextArea(), color);
}

const TextLayout& Label::Layout() const {
    const Vec2 size = TextArea().Size();
    if (!cache_ || cache_->size != size || cache_->style != style) {
        cache_ = Cache{TextLayout(text_, markup_, style, size), style, size};
    }
    return cache_->layout;
}

}  // namespace engine
