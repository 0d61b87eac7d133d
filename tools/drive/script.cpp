/*
 * Cuts a command line into words in one pass from left to right, treating quoted and bare words
 * separately.
 */
#include "script.h"

namespace drive {

// An empty line succeeds with no words, and # gets no special treatment here. On failure `words`
// keeps those found before the open quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // The character after a backslash is taken as it is, so \" gives a quote and \n a
                // plain n.
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "a quote is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // Reached for "" too, which gives an empty word.
        words.push_back(std::move(word));
    }
    return true;
}

}  // namespace drive
