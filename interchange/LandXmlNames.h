#pragma once
// What the LandXML 1.2 schema calls itself, for the writer and the reader.

namespace varn {

inline constexpr const char* kLandXml = "LandXML";
inline constexpr const char* kLandXmlNamespace = "http://www.landxml.org/schema/LandXML-1.2";
inline constexpr const char* kLandXmlSchemaLocation =
    "http://www.landxml.org/schema/LandXML-1.2 "
    "http://www.landxml.org/schema/LandXML-1.2/LandXML-1.2.xsd";

}  // namespace varn
