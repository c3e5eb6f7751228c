#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every part that tells a control or its state stands out of its own ground
at 3:1 (WCAG 1.4.11) in the pixels the engine draws, light and dark: each
scroll bar's arrows against their buttons, each thumb against its trough by
its edges or its fill, each check box's box against the window's face (ticked
and not) and its tick against the box, and the list's box or its arrow. The
fields and the result stay sunken boxes: their shadow edges, above and to the
left, stand out of the face at 1.5:1, darker than their light edge below
and, where black is seen on it, than the face. A box reached by Shift+Tab
shows its focus at 3:1. All of it again with the style's own colours alone,
as before the program runs. Under forced colours (Chromium) the parts take
the theme's own colours, and the page none of its own.
  non_text_contrast_test.py PAGE_FOLDER chromium|firefox|webkit
"""
import collections
import os
import sys

import engine_pixels
import page_session as web

ENGINE = sys.argv[2]
checks = web.Checks()
PART_CONTRAST = web.NON_TEXT_CONTRAST
EDGE_CONTRAST = web.VISIBLE_EDGE_CONTRAST
BARS = ("scrCDSize", "scrMPGSize")
BOXES = ("cbStream(1)", "cbStream(2)")
SUNKEN = ("txtCDSize", "txtMPGSize", "txtMPEGSizeinSec", "lblResult")

# Each part's rectangle in whole CSS pixels of the viewport: [left, top,
# width, height]; a thumb's from its bar's value, as start.js finds it.
RECTS = """
const whole = r => [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)];
const rect = element => whole(element.getBoundingClientRect());
const thumbWidth = bar => {
    const probe = document.createElement('i');
    probe.style.position = 'absolute';
    probe.style.width = 'var(--thumb-width)';
    bar.append(probe);
    const width = probe.getBoundingClientRect().width;
    probe.remove();
    return width;
};
const parts = {};
for (const name of %s) {
    const bar = control(name), input = bar.querySelector('input'), box = input.getBoundingClientRect();
    const width = thumbWidth(bar);
    const left = box.left + (input.value - input.min) / (input.max - input.min) * (box.width - width);
    parts[name] = {left: rect(bar.querySelector('.arrow.left')), right: rect(bar.querySelector('.arrow.right')),
                   trough: rect(input), thumb: whole({left, top: box.top, width, height: box.height})};
}
for (const name of %s) parts[name] = rect(control(name).querySelector('input'));
for (const name of ['cbAudioBR', ...%s]) parts[name] = rect(control(name));
return parts;
""" % (list(BARS), list(BOXES), list(SUNKEN))


def ratio(a, b):
    return web.contrast(a, b)


def commonest(pixels):
    return collections.Counter(pixels).most_common(1)[0][0]


def strongest(pixels, ground, least):
    """The contrast with `ground` that `least` of the pixels reach: a part's
    own colour, not one stray pixel of its smoothed edge."""
    return sorted((ratio(pixel, ground) for pixel in pixels), reverse=True)[least - 1]


def ring_ground(picture, left, top, width, height, gap=2, depth=2):
    """The commonest colour in a ring `gap` pixels outside a rectangle: the
    ground it lies on."""
    ring = []
    for d in range(gap, gap + depth):
        ring += picture.area(left - d - 1, top - d - 1, width + 2 * d + 2, 1)
        ring += picture.area(left - d - 1, top + height + d, width + 2 * d + 2, 1)
        ring += picture.area(left - d - 1, top - d, 1, height + 2 * d)
        ring += picture.area(left + width + d, top - d, 1, height + 2 * d)
    return commonest(ring)


def side_contrasts(picture, rect, ground):
    """How a box stands out of `ground` on each side: along its middle row
    and column, the strongest of the outermost pixels (from one outside its
    rectangle to two inside), whether its edge or its fill does it."""
    left, top, width, height = rect
    middle_x, middle_y = left + width // 2, top + height // 2
    sides = {"left": [picture.at(left + d, middle_y) for d in range(-1, 3)],
             "right": [picture.at(left + width - 1 - d, middle_y) for d in range(-1, 3)],
             "top": [picture.at(middle_x, top + d) for d in range(-1, 3)],
             "bottom": [picture.at(middle_x, top + height - 1 - d) for d in range(-1, 3)]}
    return {side: max(ratio(pixel, ground) for pixel in pixels) for side, pixels in sides.items()}


def arrow(picture, rect):
    """A bar's arrow against its button: the button's commonest colour inside
    its edges, and the contrast that its triangle's core reaches there."""
    left, top, width, height = rect
    inside = picture.area(left + 2, top + 2, width - 4, height - 4)
    button = commonest(inside)
    return strongest(inside, button, 6), button


def thumb(picture, trough_rect, thumb_rect):
    """A thumb against its trough: the trough's commonest colour beside the
    thumb, and the contrasts of the thumb's fill and of its edges, each
    side's the strongest of the two columns at that edge."""
    left, top, width, height = trough_rect
    t_left, _, t_width, _ = thumb_rect
    rows = range(top + 2, top + height - 2)
    trough = commonest([picture.at(x, y) for y in rows for x in range(left, left + width)
                        if not t_left - 2 <= x < t_left + t_width + 2])
    column = lambda x: commonest([picture.at(x, y) for y in rows])
    fill = commonest(picture.area(t_left + 2, top + 2, t_width - 4, height - 4))
    edges = [max(ratio(column(x), trough) for x in range(edge - 2, edge + 2))
             for edge in (t_left, t_left + t_width)]
    return ratio(fill, trough), edges, trough


def check_box(picture, rect, face):
    """A box against the face: its weakest side; and inside it, its fill and
    the contrast its tick's strokes reach on that fill."""
    left, top, width, height = rect
    inside = picture.area(left + 2, top + 2, width - 4, height - 4)
    fill = commonest(inside)
    return min(side_contrasts(picture, rect, face).values()), strongest(inside, fill, 8), fill


def list_box(picture, rect, face):
    """The list against the face: its weakest side, and its arrow, at its
    right end, against the list's own ground there."""
    left, top, width, height = rect
    end = picture.area(left + width - 20, top + 3, 17, height - 6)
    ground = commonest(end)
    return min(side_contrasts(picture, rect, face).values()), strongest(end, ground, 6)


def sunken_edges(picture, rect):
    """A box's top, left and bottom edges, each the commonest colour along
    its middle half. (Not its right edge: the first field's lies under its
    scroll bar's.)"""
    left, top, width, height = rect
    row = lambda y: commonest(picture.area(left + width // 4, y, width // 2, 1))
    return {"top": row(top), "left": commonest(picture.area(left, top + height // 4, 1, height // 2)),
            "bottom": row(top + height - 1)}


def sunken(edges, face):
    """What keeps a box from looking sunken: its shadow edges (top, left)
    must stand out of the face at 1.5:1 and be darker than its light edge
    (bottom), as a box lit from the top left is; and darker than the face
    too, where black is seen on it. On a face darker still, the shadow may
    be lighter than the face (the scheme's border where it is seen, else the
    dimmest edge seen), and the light edge lighter again."""
    faults = []
    shadow_below_face = ratio((0, 0, 0), face) >= EDGE_CONTRAST
    for side in ("top", "left"):
        if ratio(edges[side], face) < EDGE_CONTRAST:
            faults.append(f"its {side} edge {edges[side]} at {ratio(edges[side], face):.2f}:1")
        elif web.luminance(edges[side]) >= web.luminance(edges["bottom"]):
            faults.append(f"its {side} edge {edges[side]} no darker than its bottom edge {edges['bottom']}")
        elif shadow_below_face and web.luminance(edges[side]) >= web.luminance(face):
            faults.append(f"its {side} edge {edges[side]} no darker than the face")
    return faults


def set_boxes(page, ticked):
    """Both boxes ticked or not, by clicks, as a visitor sets them; then the
    pointer away from the window, and the focus off the boxes, so that
    each part shows as it rests."""
    for box in BOXES:
        if page.execute(f"return control({box!r}).querySelector('input').checked;") != ticked:
            page.click(box)
    page.click_at(-4, -4)
    page.execute("document.activeElement.blur();")
    web.wait_for(page.driver, web.FIND_WINDOW + "return [%s].every(name => control(name).querySelector('input')"
                 ".checked == %s);" % (", ".join(repr(b) for b in BOXES), str(ticked).lower()),
                 f"both boxes {'ticked' if ticked else 'unticked'}")


def focus_by_keyboard(page, box):
    """`box` focused as a visitor reaches it: Shift+Tab from the box after
    it, in the design's order."""
    page.execute(f"control({BOXES[1]!r}).querySelector('input').focus();")
    page.press("Shift+Tab")
    web.wait_for(page.driver, web.FIND_WINDOW + f"return document.activeElement == control({box!r})"
                 ".querySelector('input');", f"{box} focused by Shift+Tab")


def focus_change(resting, focused, rect, margin=4):
    """How many pixels in and around a box (`margin` pixels beyond it) its
    focus turns into a colour 3:1 or more from theirs at rest: its focus
    indicator as it shows, whatever its shape or colour."""
    left, top, width, height = rect
    area = (left - margin, top - margin, width + 2 * margin, height + 2 * margin)
    return sum(ratio(before, after) >= PART_CONTRAST
               for before, after in zip(resting.area(*area), focused.area(*area)))


def measure(page, what, scratch):
    """Every part's figures in one scheme, each against its bound."""
    def expect(figure, bound, description):
        checks.expect(figure >= bound, f"{what}: {description}")
    rects = page.execute(RECTS)
    set_boxes(page, False)
    unticked = engine_pixels.Picture(page, os.path.join(scratch, "unticked.png"))
    focus_by_keyboard(page, BOXES[0])
    focused = engine_pixels.Picture(page, os.path.join(scratch, "focused.png"))
    set_boxes(page, True)
    picture = engine_pixels.Picture(page, os.path.join(scratch, "ticked.png"))
    for bar in BARS:
        for side in ("left", "right"):
            figure, button = arrow(picture, rects[bar][side])
            expect(figure, PART_CONTRAST, f"{bar}'s {side} arrow at {figure:.2f}:1 on its button {button}")
        fill, edges, trough = thumb(picture, rects[bar]["trough"], rects[bar]["thumb"])
        expect(max(fill, min(edges)), PART_CONTRAST, f"{bar}'s thumb on its trough {trough}: fill at {fill:.2f}:1, "
                                                     f"edges at {edges[0]:.2f} and {edges[1]:.2f}:1")
    for box in BOXES:
        face = ring_ground(unticked, *rects[box])
        side, _, _ = check_box(unticked, rects[box], face)
        expect(side, PART_CONTRAST, f"{box}'s box unticked at {side:.2f}:1 on the face {face}")
        face = ring_ground(picture, *rects[box])
        side, tick, fill = check_box(picture, rects[box], face)
        expect(min(side, tick), PART_CONTRAST, f"{box}'s box ticked at {side:.2f}:1 on the face {face}, "
                                               f"its tick at {tick:.2f}:1 on its fill {fill}")
    # A focus indicator as long as the box's edge at least, in pixels that
    # its focus changes by 3:1 or more.
    _, _, w, h = rects[BOXES[0]]
    changed = focus_change(unticked, focused, rects[BOXES[0]])
    expect(changed, 2 * (w + h), f"{BOXES[0]} focused by the keyboard shows it in {changed} pixels at 3:1 "
                                 f"from those at rest (its edge: {2 * (w + h)})")
    face = ring_ground(picture, *rects["cbAudioBR"])
    side, arrow_figure = list_box(picture, rects["cbAudioBR"], face)
    expect(max(side, arrow_figure), PART_CONTRAST, f"the list's box at {side:.2f}:1 on the face {face}, "
                                                   f"its arrow at {arrow_figure:.2f}:1")
    for name in SUNKEN:
        face = ring_ground(picture, *rects[name])
        edges = sunken_edges(picture, rects[name])
        faults = sunken(edges, face)
        checks.expect(not faults, f"{what}: {name} sunken on the face {face}, its edges {edges}"
                                  + (f": {'; '.join(faults)}" if faults else ""))


# The colours the page's program sets where the scheme's own fall short:
# the custom properties on the window's own style, but the texts' colour.
OWN_COLOURS = """return Array.from(window_element().style)
    .filter(name => name.startsWith('--') && name != '--window-text');"""

for page, scheme, forced, scratch in engine_pixels.in_each_scheme(ENGINE, sys.argv[1]):
    what = f"{ENGINE}, {scheme}{' under forced colours' if forced else ''}"
    measure(page, what, scratch)
    own = page.execute(OWN_COLOURS)
    if forced:
        checks.expect(not own, f"{what}: the theme's own colours, none of the page's ({own})")
        continue
    # As the first frame shows the parts, before the program runs or where
    # it cannot: the style's own colours alone, the texts' too. (The next
    # scheme's change has the program set its own again.)
    checks.expect(own, f"{what}: the program's own colours set ({own})")
    page.execute("const style = window_element().style; Array.from(style).filter(name => name.startsWith('--'))"
                 ".forEach(name => style.removeProperty(name));")
    measure(page, f"{what}, before its program runs", scratch)
checks.exit()
