#include "markup.h"

namespace {

const char* const replacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at text[at], or 0.
std::size_t sequence_length(const std::string& text, std::size_t at)
{
    const unsigned char c = static_cast<unsigned char>(text[at]);
    std::size_t length;
    unsigned long code;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        code = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        code = c & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char d = static_cast<unsigned char>(text[at + k]);
        if ((d & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (d & 0x3Fu);
    }
    // Overlong forms, surrogates, beyond U+10FFFF, and U+FFFE, U+FFFF,
    // which XML does not allow.
    const unsigned long smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF ||
        code == 0xFFFE || code == 0xFFFF)
        return 0;
    return length;
}

// Whether c is printable ASCII that stands for itself in every context.
bool plain(char c, bool cloze)
{
    if (c < 0x20 || c > 0x7E)  // a control character, DEL, or a byte of a longer sequence
        return false;
    switch (c) {
    case '&': case '<': case '>': case '"': case '\'': return false;
    case '{': case '}': case '~': case '#': case ':': return !cloze;
    }
    return true;
}

void append_escaped(std::string& out, const std::string& text, bool cloze)
{
    for (std::size_t at = 0; at < text.size();) {
        // A run of plain characters is copied whole.
        std::size_t end = at;
        while (end < text.size() && plain(text[end], cloze))
            ++end;
        if (end > at) {
            out.append(text, at, end - at);
            at = end;
            continue;
        }
        const char c = text[at];
        const std::size_t length = sequence_length(text, at);
        if (length == 0) {
            out += replacement;
            ++at;
            continue;
        }
        at += length;
        if (length > 1) {
            out.append(text, at - length, length);
            continue;
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        case '{': cloze ? out += "&#123;" : out += c; break;
        case '}': cloze ? out += "&#125;" : out += c; break;
        case '~': cloze ? out += "&#126;" : out += c; break;
        case '#': cloze ? out += "&#35;" : out += c; break;
        case ':': cloze ? out += "&#58;" : out += c; break;
        default:
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
                out += replacement;
            else
                out += c;
        }
    }
}

}  // namespace

void append_html_text(std::string& out, const std::string& text)
{
    append_escaped(out, text, false);
}

void append_cloze_text(std::string& out, const std::string& text)
{
    append_escaped(out, text, true);
}

void append_xml_text(std::string& out, const std::string& text)
{
    append_escaped(out, text, false);
}

void append_csv_cell(std::string& out, const std::string& text, char separator, bool text_cell)
{
    const bool guard = text_cell && !text.empty() &&
                       (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                        text[0] == '\t' || text[0] == '\r');
    const bool quote = text.find_first_of(std::string("\"\r\n") + separator) != std::string::npos;
    if (quote)
        out += '"';
    if (guard)
        out += '\'';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    if (quote)
        out += '"';
}

void append_base64(std::string& out, const std::string& bytes)
{
    const char* const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t line = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        unsigned long group = static_cast<unsigned char>(bytes[at]) << 16;
        if (at + 1 < bytes.size())
            group |= static_cast<unsigned long>(static_cast<unsigned char>(bytes[at + 1])) << 8;
        if (at + 2 < bytes.size())
            group |= static_cast<unsigned char>(bytes[at + 2]);
        out += digits[group >> 18 & 63];
        out += digits[group >> 12 & 63];
        out += at + 1 < bytes.size() ? digits[group >> 6 & 63] : '=';
        out += at + 2 < bytes.size() ? digits[group & 63] : '=';
        if ((line += 4) == 76 && at + 3 < bytes.size()) {
            out += '\n';
            line = 0;
        }
    }
}
