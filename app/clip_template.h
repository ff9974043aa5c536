#pragma once

#include <functional>
#include <memory>

class CDocument;
class CMultiDocTemplate;
class CView;
class IClipUi;

// The clip template 129: CTamselDoc reaching the user through ui, CChildFrame,
// the view the factory makes, and menu 129.
std::unique_ptr<CMultiDocTemplate> CreateClipTemplate(IClipUi& ui, std::function<CView*(CDocument&)> createView);
