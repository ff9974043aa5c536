#pragma once

#include <memory>

class XmlSchemaSet;

// The process-wide slide schema set, compiled from resource "XSD" 202 at the
// first call and kept until the program ends. Nothing when it cannot be
// compiled; the next call then tries again.
std::shared_ptr<const XmlSchemaSet> GetSlideSchema();
