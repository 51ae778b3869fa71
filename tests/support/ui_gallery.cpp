/*
 * Writes three SVG sprites and a list row into the test's content, then boots a scene that shows
 * them on one canvas. The scene and the row refer to these files by path without the extension, so
 * a renamed file must be renamed there too.
 */
#include "support/ui_gallery.h"

namespace Testing {

// The files are written before the boot, so that they are in place when the scene asks for them.
// Boot replaces an application that is already running. No frame is stepped here; that is left to
// the caller.
void BootUiGallery(TestApp& app) {
    // The white shape is 58 high over a grey one of 64, which leaves a grey edge of 6 units
    // showing at the bottom. The border of 24 is wider than the corner radius of 20, so the round
    // corners lie wholly within it.
    app.Write("gallery/round.svg", R"(<svg viewBox="0 0 64 64" data-border="24">
        <rect width="64" height="64" rx="20" fill="#aaa"/><rect width="64" height="58" rx="20" fill="#fff"/></svg>)");
    // A stroke of 6 around radius 12 covers 9 to 15, which stays inside the half width of 16 and
    // leaves the middle open.
    app.Write("gallery/ring.svg", R"(<svg viewBox="0 0 32 32">
        <circle cx="16" cy="16" r="12" fill="none" stroke="#fff" stroke-width="6"/></svg>)");
    // The view box is 20 by 30, deliberately not square: the scene gives the arrow a square of 90
    // with preserveAspect, where that ratio leaves room for 60 by 90.
    app.Write("gallery/arrow.svg",
              R"(<svg viewBox="0 0 20 30"><path d="M10 1 19 14H14V29H6V14H1Z" fill="#fc3"/></svg>)");
    // Six of these rows at a height of 56, with a spacing of 8, come to 6 * 56 + 5 * 8 = 376. That
    // is more than the 290 of the scroll area, so the list has something to scroll.
    app.Write("gallery/row.json", R"({"components": {
        "RectTransform": {"anchor": "stretchTop", "sizeDelta": [0, 56]}, "Button": {},
        "Image": {"sprite": "gallery/round", "borderScale": 0.5, "color": "#3d5078"},
        "Label": {"text": "A row in a list", "fontSize": 24}}})");
    // The names "#Fill", "#Handle" and "#Rows" must match the children that carry them. The widths
    // are tuned to each other: the row of three 90 wide images with two gaps of 10 fills the 290
    // of the left column, and in the panel of 660 the columns of 290 and 280 leave 30 at both
    // sides and between them.
    app.Boot(R"([{"components": {"Camera": {}}},
      {"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {"referenceResolution": 720},
                      "GraphicRaycaster": {}}, "children": [
        {"components": {"RectTransform": {"anchor": "stretch"}, "Image": {"color": "#00000080"}}},
        {"components": {"RectTransform": {"anchor": "topLeft", "anchoredPosition": [16, -16]},
                        "Label": {"text": "Small print, 0123456789 ∞ ×2", "fontSize": 16, "alignment": "TopLeft"}}},
        {"components": {"RectTransform": {"sizeDelta": [660, 620]},
                        "Image": {"sprite": "gallery/round", "color": "#24304a"}}, "children": [
          {"components": {"RectTransform": {"anchor": "stretchTop"}, "Label": {
             "text": "WAVE <color=#ffcc33>12</color> CLEARED", "fontSize": 60, "outlineWidth": 4}}},
          {"components": {"RectTransform": {"anchor": "topLeft", "anchoredPosition": [30, -110], "sizeDelta": [290, 120]},
             "Label": {"text": "Wrapped text with <b>bold words</b> and <color=#7fe05a>coloured ones</color>, Today's AVATAR.",
                       "fontSize": 26, "wrap": true, "alignment": "TopLeft"}}},
          {"components": {"RectTransform": {"anchor": "left", "anchoredPosition": [30, 20]},
                          "HorizontalLayoutGroup": {"spacing": 10}}, "children": [
            {"components": {"RectTransform": {"sizeDelta": 90}, "Label": {"text": "70"},
                            "Image": {"sprite": "gallery/ring", "fillMethod": "Radial", "fillAmount": 0.7}}},
            {"components": {"RectTransform": {"sizeDelta": 90}, "Image": {"sprite": "gallery/ring", "fillAmount": 0.6}}},
            {"rotation": [0, 0, 20], "components": {"RectTransform": {"sizeDelta": 90},
                                                    "Image": {"sprite": "gallery/arrow", "preserveAspect": true}}}]},
          {"components": {"RectTransform": {"anchor": "left", "anchoredPosition": [30, -90], "sizeDelta": [290, 24]},
                          "Image": {"sprite": "gallery/round", "color": "#00000080"},
                          "Slider": {"value": 0.6, "fillRect": "#Fill", "handleRect": "#Handle"}}, "children": [
            {"name": "Fill", "components": {"RectTransform": {"anchor": "stretch"},
                                            "Image": {"sprite": "gallery/round", "color": "#7fe05a"}}},
            {"name": "Handle", "components": {"RectTransform": {"sizeDelta": 40}, "Image": {"sprite": "gallery/round"}}}]},
          {"components": {"RectTransform": {"anchor": "topRight", "anchoredPosition": [-30, -110], "sizeDelta": [280, 290]},
                          "ScrollRect": {"content": "#Rows"}}, "children": [
            {"name": "Rows", "components": {"RectTransform": {"anchor": "stretchTop"}, "VerticalLayoutGroup": {"spacing": 8}},
             "children": [{"template": "gallery/row"}, {"template": "gallery/row"}, {"template": "gallery/row"},
                          {"template": "gallery/row"}, {"template": "gallery/row"}, {"template": "gallery/row"}]}]},
          {"components": {"RectTransform": {"anchor": "bottomLeft", "anchoredPosition": 30, "sizeDelta": [290, 96]},
                          "Image": {"sprite": "gallery/round", "color": "#ff8a1e"}, "Button": {},
                          "Label": {"text": "PLAY", "fontSize": 48}}},
          {"components": {"RectTransform": {"anchor": "bottomRight", "anchoredPosition": [-30, 30], "sizeDelta": [280, 96]},
                          "Image": {"sprite": "gallery/round", "color": "#3b8fe0"}, "CanvasGroup": {"alpha": 0.5}},
           "children": [{"components": {"RectTransform": {"anchor": "stretch", "margin": 20},
                                        "Label": {"text": "FADED AND SHRUNK", "fontSize": 48, "shrinkToFit": true}}}]}]}]}])");
}

}  // namespace Testing
