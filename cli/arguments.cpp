/*
 * Turns a command line into Arguments. parseArguments picks help, version or a command from the
 * first word. collect then checks that command's words against its option table and gathers every
 * value in order into a Given. The per-command builders read the last value of each option, check
 * ranges and combinations, and throw UsageError with a message for anything unusable. Help wins
 * when --help or -h appears before a bare --, or when the first word is help. Words after -- and
 * words not starting with a dash become files.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "cli/failure.h"

namespace cli {

namespace {

using fontgen::Repertoire;

// takesValue decides whether collect takes the text after = or the next word as the value. A flag
// gets an empty value instead.
struct OptionSpec {
    const char* name;
    bool takesValue;
};

// Names without their leading dashes, matched exactly; any name not listed is refused for this
// command.
const std::vector<OptionSpec> kGenerateOptions = {
    {"repertoire", true}, {"layout", true},    {"text", true},      {"font", true},
    {"font-file", true},  {"size", true},      {"pixel-size", true}, {"bold", false},
    {"italic", false},    {"underline", false}, {"strikeout", false}, {"allow-fallback", false},
    {"height", true},     {"width", true},     {"x", true},         {"y", true},
    {"out", true},        {"jobs", true},
};

const std::vector<OptionSpec> kShowOptions = {
    {"height", true}, {"width", true}, {"repertoire", true}, {"layout", true},
    {"code", true},   {"place", true}, {"png", true},
};

const std::vector<OptionSpec> kExportOptions = {
    {"height", true}, {"width", true}, {"repertoire", true}, {"layout", true}, {"name", true}, {"out", true},
};

// The options of one command as given: every value of an option in order
// (a flag has one empty value a time it is given), and the files.
struct Given {
    std::string command;
    // A key exists only once its option was given, so its vector is never empty, which last relies
    // on when it takes back().
    std::map<std::string, std::vector<std::string>> options;
    std::vector<std::string> files;

    bool has(const std::string& name) const { return options.count(name) != 0; }
    // The last value given wins, as with most command lines.
    const std::string* last(const std::string& name) const
    {
        const auto found = options.find(name);
        return found == options.end() ? nullptr : &found->second.back();
    }
    // Throws UsageError naming the command when the option was never given.
    const std::string& required(const std::string& name) const
    {
        if (const std::string* value = last(name))
            return *value;
        throw UsageError{command + " needs --" + name};
    }
};

// Walks the words after the command word. For example, generate --size=12 --bold --out x f gives
// size ["12"], bold [""], out ["x"] and the file f.
Given collect(const std::string& command, const std::vector<std::string>& args, const std::vector<OptionSpec>& specs)
{
    Given given{command, {}, {}};
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // After a bare --, every remaining word is a file, even one starting with a dash.
        if (arg == "--") {
            given.files.insert(given.files.end(), args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        }
        // A lone - or any word without a leading dash is a file.
        if (arg.size() < 2 || arg[0] != '-') {
            given.files.push_back(arg);
            continue;
        }
        // Single-dash words are refused. A negative value such as -3 still works as the word after
        // a value-taking option, because that word is taken without this check.
        if (arg.compare(0, 2, "--") != 0)
            throw UsageError{"unknown option " + arg + " for " + command};
        const std::size_t equals = arg.find('=');
        // The name ends at the first =, so --out=a=b names out with the value a=b.
        const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const auto known = std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& s) { return name == s.name; });
        if (known == specs.end())
            throw UsageError{"unknown option --" + name + " for " + command};
        std::string value;
        if (equals != std::string::npos) {
            if (!known->takesValue)
                throw UsageError{"--" + name + " takes no value"};
            value = arg.substr(equals + 1);
        } else if (known->takesValue) {
            // A value-taking option as the very last word has nothing to take.
            if (i + 1 == args.size())
                throw UsageError{"--" + name + " needs a value"};
            value = args[++i];
        }
        // Repeats append, so --text a --text b keeps both, in order.
        given.options[name].push_back(value);
    }
    return given;
}

// from_chars must consume the whole text, so 12px, +12 and " 12" are refused, as is anything
// outside low..high or beyond int.
int integer(const std::string& option, const std::string& text, int low, int high)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high)
        throw UsageError{"--" + option + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\""};
    return value;
}

// fallback is returned unchecked when the option is absent, so it may lie outside low..high, as 0
// does for --jobs.
int integerOr(const Given& given, const std::string& option, int low, int high, int fallback)
{
    const std::string* text = given.last(option);
    return text ? integer(option, *text, low, high) : fallback;
}

// Hexadecimal, lead byte first: "41", "B0A1" or "0xB0A1".
fontgen::Code code(const std::string& text)
{
    // The prefix counts only with a digit after it; a bare 0x is read as digits, stops at x and is
    // refused.
    const bool prefixed = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = prefixed ? text.substr(2) : text;
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // At most four hex digits keeps the value within two bytes. For example, B0A1 gives 0xB0A1,
    // whose lead byte is 0xB0 and trail byte 0xA1.
    if (digits.empty() || digits.size() > 4 || error != std::errc() || stop != end)
        throw UsageError{"--code takes a code of one or two bytes in hexadecimal, such as 41 or B0A1, not \"" +
                         text + "\""};
    return static_cast<fontgen::Code>(value);
}

// gb2312 maps to its zone layout; index is reached only through --layout index.
const std::map<std::string, Repertoire> kRepertoires = {
    {"ascii-printable", Repertoire::AsciiPrintable},
    {"ascii", Repertoire::AsciiAll},
    {"gb2312", Repertoire::Gb2312Zone},
    {"gbk", Repertoire::Gbk},
    {"big5", Repertoire::Big5Full},
    {"big5-common", Repertoire::Big5Common},
    {"user-gb", Repertoire::UserGb},
    {"user-big5", Repertoire::UserBig5},
};

// --repertoire with --layout, which only GB2312 has a choice of.
std::optional<Repertoire> repertoire(const Given& given)
{
    const std::string* name = given.last("repertoire");
    const std::string* layout = given.last("layout");
    if (!name) {
        if (layout)
            throw UsageError{"--layout goes with --repertoire gb2312"};
        return std::nullopt;
    }
    const auto found = kRepertoires.find(*name);
    if (found == kRepertoires.end())
        throw UsageError{"unknown repertoire \"" + *name +
                         "\"; one of ascii-printable, ascii, gb2312, gbk, big5, big5-common, user-gb, user-big5"};
    if (!layout)
        return found->second;
    // Any --layout with a repertoire other than gb2312 is refused, even --layout zone.
    if (found->second != Repertoire::Gb2312Zone)
        throw UsageError{"--layout goes with --repertoire gb2312; " + *name + " has one layout"};
    if (*layout == "zone")
        return Repertoire::Gb2312Zone;
    if (*layout == "index")
        return Repertoire::Gb2312Index;
    throw UsageError{"--layout takes zone or index, not \"" + *layout + "\""};
}

bool isUserRepertoire(Repertoire repertoire)
{
    return repertoire == Repertoire::UserGb || repertoire == Repertoire::UserBig5;
}

void noFiles(const Given& given)
{
    if (!given.files.empty())
        throw UsageError{given.command + " takes no file argument: \"" + given.files.front() + "\""};
}

FontChoice fontChoice(const Given& given)
{
    FontChoice font;
    if (const std::string* family = given.last("font"))
        font.family = *family;
    if (const std::string* file = given.last("font-file"))
        font.fontFile = *file;
    // Family and file may both be given; only giving neither is refused.
    if (font.family.empty() && font.fontFile.empty())
        throw UsageError{"generate needs --font FAMILY or --font-file PATH"};
    if (given.has("size") && given.has("pixel-size"))
        throw UsageError{"give --size or --pixel-size, not both"};
    // 0 marks the size that was not given; when neither was given, points default to 12 below.
    font.points = integerOr(given, "size", 1, 1000, 0);
    font.pixels = integerOr(given, "pixel-size", 1, 1000, 0);
    if (font.points == 0 && font.pixels == 0)
        font.points = 12;
    // Flags record presence only, so giving one twice changes nothing.
    font.bold = given.has("bold");
    font.italic = given.has("italic");
    font.underline = given.has("underline");
    font.strikeout = given.has("strikeout");
    font.allowFallback = given.has("allow-fallback");
    return font;
}

GenerateArgs generateArgs(const Given& given)
{
    noFiles(given);
    GenerateArgs args;
    // Called only to throw when --repertoire is missing. repertoire(given) is empty only without a
    // name, so it holds a value on the next line.
    given.required("repertoire");
    args.repertoire = *repertoire(given);
    // has() checked the key, so at() finds it; every --text value is kept, in order.
    if (given.has("text"))
        args.textFiles = given.options.at("text");
    if (isUserRepertoire(args.repertoire) && args.textFiles.empty())
        throw UsageError{"the user repertoires need at least one --text FILE"};
    if (!isUserRepertoire(args.repertoire) && !args.textFiles.empty())
        throw UsageError{"--text goes with user-gb or user-big5"};
    args.font = fontChoice(given);
    args.height = integerOr(given, "height", 1, 200, 16);
    args.width = integerOr(given, "width", 1, 200, 16);
    // The offset range follows the cell size just read; for example, width 16 allows x from -16 to
    // 16.
    args.x = integerOr(given, "x", -args.width, args.width, 0);
    args.y = integerOr(given, "y", -args.height, args.height, 0);
    if (const std::string* out = given.last("out"))
        args.outDir = *out;
    // 0 when --jobs is absent.
    args.jobs = integerOr(given, "jobs", 1, 64, 0);
    return args;
}

// Shared by show and export-c: exactly one glyph file, with --height and --width required and no
// defaults, unlike generate; the repertoire stays optional.
TableArgs tableArgs(const Given& given)
{
    if (given.files.empty())
        throw UsageError{given.command + " needs a glyph FILE"};
    if (given.files.size() > 1)
        throw UsageError{given.command + " takes one glyph file, not \"" + given.files[1] + "\" as well"};
    TableArgs table;
    table.file = given.files.front();
    table.height = integer("height", given.required("height"), 1, 200);
    table.width = integer("width", given.required("width"), 1, 200);
    table.repertoire = repertoire(given);
    return table;
}

ShowArgs showArgs(const Given& given)
{
    ShowArgs args;
    args.table = tableArgs(given);
    if (given.has("code") && given.has("place"))
        throw UsageError{"give --code or --place, not both"};
    if (const std::string* text = given.last("code"))
        args.code = code(*text);
    // 0x7FFFFFFF is the largest 32-bit int, so any non-negative place in that range parses.
    if (given.has("place"))
        args.place = integer("place", *given.last("place"), 0, 0x7FFFFFFF);
    if (const std::string* png = given.last("png"))
        args.png = *png;
    // --code and --place exclude each other, but --png may come with either, and at least one of
    // the three must be given.
    if (!args.code && !args.place && args.png.empty())
        throw UsageError{"show needs --code, --place or --png"};
    return args;
}

// ASCII letters, digits and underscore only. For example, _font16 passes, while 16font and font-16
// fail.
bool isCIdentifier(const std::string& name)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return !name.empty() && letter(name[0]) &&
           std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); });
}

ExportArgs exportArgs(const Given& given)
{
    ExportArgs args;
    args.table = tableArgs(given);
    args.name = given.required("name");
    if (!isCIdentifier(args.name))
        throw UsageError{"--name takes a C identifier (letters, digits and _, not first a digit), not \"" +
                         args.name + "\""};
    if (const std::string* out = given.last("out"))
        args.outDir = *out;
    return args;
}

}  // namespace

Arguments parseArguments(const std::vector<std::string>& args)
{
    if (args.empty())
        throw UsageError{"no command given"};
    Arguments parsed;
    // Help is looked for only before a bare --, so a file named --help after it does not trigger
    // help.
    const auto end = std::find(args.begin(), args.end(), "--");
    if (std::find_if(args.begin(), end, [](const std::string& a) { return a == "--help" || a == "-h"; }) != end ||
        args.front() == "help") {
        parsed.command = Command::Help;
        return parsed;
    }
    const std::string& command = args.front();
    // --version counts only as the first word; after a command word it is refused as an unknown
    // option.
    if (command == "--version") {
        parsed.command = Command::Version;
    } else if (command == "generate") {
        parsed.command = Command::Generate;
        parsed.generate = generateArgs(collect(command, args, kGenerateOptions));
    } else if (command == "show") {
        parsed.command = Command::Show;
        parsed.show = showArgs(collect(command, args, kShowOptions));
    } else if (command == "export-c") {
        parsed.command = Command::ExportC;
        parsed.exportC = exportArgs(collect(command, args, kExportOptions));
    } else {
        throw UsageError{"unknown command \"" + command + "\""};
    }
    return parsed;
}

}  // namespace cli
