#pragma once

#include <functional>
#include <memory>

class CDocument;
class CMultiDocTemplate;
class CView;
class IClipUi;

// The clip template IDR_TAMSETYPE: CTamselDoc reaching the user through ui, CChildFrame,
// the view the factory makes, and its menu.
std::unique_ptr<CMultiDocTemplate> CreateClipTemplate(IClipUi& ui, std::function<CView*(CDocument&)> createView);
