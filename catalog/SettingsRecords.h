#pragma once
// The settings record list and the property record list of a catalog: lists
// of record lines, owner TAB "RE" TAB key TAB value, one line per record.
//
// Lookups walk a list from its head and take the first line that contains the
// owner text and contains the key text (two case-sensitive substring tests).
// That is deliberate: a lookup by an item's path alone finds the records of
// the item whose key (category + sub-category + path) holds it. The page
// class forwards its record accessors to these functions. The lists index
// themselves (RecordList), so a lookup does not walk the whole list.
#include "catalog/RecordList.h"

#include <cstddef>
#include <string_view>

namespace records {

// The marker between owner and key.
inline const char* const kMarker = "RE";

// The plain walk from the head: index of the first line matching owner and
// key, npos when none. The reference the record list's index is held to.
std::size_t ScanRecordIndex(const StringList& list, const wxString& owner, const wxString& key,
                            KeyMatch match = KeyMatch::Anywhere);
// Index of the first line matching owner and key, npos when none.
std::size_t FindRecordIndex(const RecordList& list, const wxString& owner, const wxString& key,
                            KeyMatch match = KeyMatch::Anywhere);
// True when the line's key field (third TAB field) is the key.
bool KeyFieldEquals(std::wstring_view line, std::wstring_view key);
// True when the line holds the owner and the key as the match asks.
bool LineMatches(std::wstring_view line, std::wstring_view owner, std::wstring_view key, KeyMatch match);
// As above, on lines and texts in narrow form (platform/NarrowText.h).
bool LineMatches(std::string_view line, std::string_view owner, std::string_view key, KeyMatch match);

// The line owner TAB "RE" TAB key TAB value, with every line break of the
// texts turned into a blank so a record stays one line in the catalog file.
// Only the field-format record ("FX") keeps its value's final line feed.
wxString MakeRecordLine(const wxString& owner, const wxString& key, const wxString& value);

// The text as a record line holds it: each CR LF, CR or LF a blank. Returns
// the text itself when it has no line break, else the buffer filled.
const wxString& OneLine(const wxString& text, wxString& buffer);

// The text after a line's last TAB.
wxString LastField(const wxString& line);
// TAB field n of a line (0 = owner), "" when the line has fewer fields.
wxString TabField(const wxString& line, std::size_t n);

} // namespace records

// The value (the text after the last TAB) of the first matching line; "" when none.
wxString GetRecordValue(const RecordList& list, const wxString& owner, const wxString& key,
                        records::KeyMatch match = records::KeyMatch::Anywhere);

// Sets, replaces or removes one record. At the first match a non-empty value
// replaces the line in place and the new line is returned; an empty value
// removes the line and its old value is returned. Without a match the line is
// appended (also with an empty value) and returned.
wxString SetRecordValue(RecordList& list, const wxString& owner, const wxString& key,
                        const wxString& value,
                        records::KeyMatch match = records::KeyMatch::Anywhere);

// The whole first matching line; "" when none.
wxString FindRecordLine(const RecordList& list, const wxString& owner, const wxString& key,
                        records::KeyMatch match = records::KeyMatch::Anywhere);

// Removes every line that contains the text; returns how many went.
std::size_t RemoveItemRecords(RecordList& list, const wxString& text);

// The part in front of the text in the first line that holds it: for an
// item's path, the category and sub-category that open its records' owner.
// "" when no line holds the text. `line` receives the last line looked at
// (the one found, else the list's last).
wxString FindRecordPrefix(const RecordList& list, const wxString& text, wxString* line = nullptr);

// ---- Property summary records: same line form, other setting rule. A
// property's lines are those whose owner field is its name and whose key
// field is the key, exactly (Oak never reads Oak Street's lines).

// Appends the name to the names list unless it is there already; false when
// it was.
bool AddPropertyName(StringList& names, const wxString& name);
// AddPropertyName for each name in turn, without a search of the whole list
// per name.
void AddPropertyNames(StringList& names, const StringList& added);

// The text before a property record line's first TAB "RE": the property's
// name; "" when the line has no such marker.
wxString PropertyNameOf(const wxString& line);

// The value of the first line of the property name and the key; "" when none.
wxString GetPropertyRecordValue(const RecordList& list, const wxString& owner, const wxString& key);

// Replaces the first matching line in place when its value differs, leaves it
// when equal, else appends. An empty value is stored, never removes a line.
// Returns the line that now holds the value.
wxString SetPropertyRecordValue(RecordList& list, const wxString& owner, const wxString& key,
                                const wxString& value);
