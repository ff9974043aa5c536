#pragma once

class CView;

// Switching between the film and the light table of one clip: each is a
// window of its own on the same document, like Window > New Window. The one
// open already is brought to the front; otherwise one is made. Nothing
// happens for a view outside a main frame.
void ShowLightTable(CView& from);
void ShowFilmView(CView& from);
