/*
 * Parses the catalogue XML with pugixml into the caller's lists and its single promoted game. The
 * checks run from the whole document inward: well-formedness, document type, root name, then the
 * elements, so the early failures leave the result untouched. Each required child is fetched and
 * trimmed by one helper, and a status goes on to a strict integer parse. Separately, a static
 * holder picks a random index and returns the name and link at it.
 */
#include "game/platform/more_games.h"

#include <pugixml.hpp>

#include <charconv>

#include "engine/random/random.h"

namespace {

// Strips spaces, tabs and line ends from both ends and keeps inner ones, so an indented "\n  12 "
// reads "12". Null reads as an empty string.
std::string trimmed(const char* text) {
  std::string_view v(text ? text : "");
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.front() == '\n' || v.front() == '\r'))
    v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\n' || v.back() == '\r'))
    v.remove_suffix(1);
  return std::string(v);
}

// The text of a required child; false when the element lacks it.
bool childText(const pugi::xml_node& element, const char* name, std::string& out) {
  // Presence is what counts: an empty element passes and gives an empty string, while a missing
  // one is refused.
  const pugi::xml_node child = element.child(name);
  if (!child) return false;
  out = trimmed(child.child_value());
  return true;
}

// True only when the whole text is one int: "12" and "-1" pass, while "", "+1", "1x" and a value
// too large for int fail.
bool wholeNumber(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && stop == end;
}

}  // namespace

CatalogueRead readCatalogue(std::string_view xml, const std::string& idGame, MoreGames& into) {
  CatalogueRead read;
  pugi::xml_document doc;
  // Document type declarations are kept as nodes so they can be refused;
  // pugixml itself expands no entity beyond the five predefined ones.
  const pugi::xml_parse_result parsed =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  if (!parsed) {
    read.error = std::string("not well-formed XML: ") + parsed.description();
    return read;
  }
  for (const pugi::xml_node& n : doc.children())
    if (n.type() == pugi::node_doctype) {
      read.error = "a document type declaration is not accepted";
      return read;
    }
  // The first element of the document, so a leading comment or XML declaration does not matter.
  const pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "moregames") {
    read.error = "the root element is not moregames";
    return read;
  }
  for (const pugi::xml_node& app : root.children("app")) {
    std::string link, icon;
    // Both texts are read before either list grows; this keeps linkApp and linkIcon index-aligned
    // when an element is refused.
    if (!childText(app, "link", link) || !childText(app, "icon", icon)) {
      read.error = "an app element lacks its link or icon";
      return read;
    }
    into.linkApp.push_back(link);
    into.linkIcon.push_back(icon);
  }
  for (const pugi::xml_node& push : root.children("pushgame")) {
    std::string statusText, link, name, icon;
    if (!childText(push, "status", statusText) || !childText(push, "link", link) || !childText(push, "name", name) ||
        !childText(push, "icon", icon)) {
      read.error = "a pushgame element lacks its status, link, name or icon";
      return read;
    }
    int status = 0;
    if (!wholeNumber(statusText, status)) {
      read.error = "a pushgame status is not a whole number";
      return read;
    }
    // The test for an empty idGame is needed because find("") matches at position 0 and would skip
    // every promoted game.
    if (status == 0 || (!idGame.empty() && link.find(idGame) != std::string::npos)) continue;
    into.PushEnable = 1;
    into.nameAppPush = name;
    into.linkAppPush = link;
    into.linkIconPush = icon;
  }
  read.complete = true;
  return read;
}

std::vector<std::string> MoreGameInfo::listLink;
std::vector<std::string> MoreGameInfo::listName;
int MoreGameInfo::index = 0;

void MoreGameInfo::Init() { index = listLink.empty() ? 0 : veld::random().range(0, static_cast<int>(listLink.size())); }

// Checked against listName itself, since Init draws the index from the size of listLink; a shorter
// name list gives an empty string.
std::string MoreGameInfo::GetName() {
  return index >= 0 && static_cast<std::size_t>(index) < listName.size() ? listName[static_cast<std::size_t>(index)]
                                                                         : "";
}

std::string MoreGameInfo::GetLink() {
  return index >= 0 && static_cast<std::size_t>(index) < listLink.size() ? listLink[static_cast<std::size_t>(index)]
                                                                         : "";
}
