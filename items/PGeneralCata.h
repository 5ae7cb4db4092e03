#pragma once
// The record accessors of the "Catalog Information" page. They need nothing
// of the page but a scratch line, so any object serves: callers that have no
// page at hand (the price-table and field-format records, moving items, the
// catalog reader) build a local one. The operations themselves are the free
// functions of catalog/SettingsRecords over the settings records.
#include "catalog/SettingsRecords.h"

class PGeneralCata
{
public:
    // Works on the given record list (the program's settings records by default).
    explicit PGeneralCata(RecordList* records = nullptr);
    virtual ~PGeneralCata();

    // The value (text after the last TAB) of the first line holding both
    // texts; "" when none.
    wxString GetRecordValue(const wxString& owner, const wxString& key);
    // Replaces the first matching line in place (non-empty value; returns
    // the new line), removes it (empty value; returns its old value), or
    // appends a line when none matches (also with an empty value).
    wxString SetRecordValue(const wxString& owner, const wxString& key, const wxString& value,
                            records::KeyMatch match = records::KeyMatch::Anywhere);
    // The whole first matching line; "" when none.
    wxString FindRecordLine(const wxString& owner, const wxString& key,
                            records::KeyMatch match = records::KeyMatch::Anywhere);
    // Removes every line that contains the text.
    void RemoveItemRecords(const wxString& text);

    RecordList& GetRecords() const { return *m_records; }

    // Scratch: the line GetRecordValue or FindRecordLine found ("" when
    // none), or what SetRecordValue returned (the line written, or the
    // removed value).
    wxString m_recordLine;

private:
    RecordList* m_records;
};
