/*
 * Works out how many searchers to start from what the kernel reports in text files, reading each
 * through a size-capped read and treating anything missing or unparsable as unknown. CpusOfStatus
 * and CpusOfList count the CPUs in the thread's affinity list. CgroupQuota reads each cgroup line
 * of /proc/self/cgroup and, for v2 and for the cpu controller of v1, takes the least quota along
 * that cgroup's path up to the root. SearcherCountOf then combines the online count, the affinity
 * count and the quota, clamped to 1 ... mostSearchers.
 */
#include "stats/SearcherCount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>

namespace Brosquin
{

namespace
{

// No CPU number or count in these files comes near this; larger ones make no sense.
constexpr std::int64_t largestCpu = std::int64_t{1} << 22;
// The files read are a few lines long.
constexpr std::size_t longestFile = 1 << 16;

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // The last non-blank exists once a first one does; " 12\n" gives first 1, last 2, so "12".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The whole text as one integer, where it is one.
std::optional<std::int64_t> IntegerOf(std::string_view text)
{
    text = Trimmed(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text such as "12x"; from_chars takes a leading '-' but not
    // '+', so "-1" parses and is rejected later by the callers.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::string> FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text(longestFile, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // gcount is the number of bytes actually read, even when the read stops short at end of file,
    // so shorter files are not padded with zeros. Longer files are cut off at longestFile.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

void vdTakeLeast(std::optional<double>& least, std::optional<double> quota)
{
    // An absent quota leaves least as it was; the first quota found is always taken.
    if (quota && (!least || *quota < *least))
        least = quota;
}

// The quota that a cgroup's folder sets, in cgroup v2's file or in those of v1.
std::optional<double> QuotaInV2(const std::string& folder)
{
    const std::optional<std::string> cpuMax = FileText(folder + "cpu.max");
    return cpuMax ? QuotaOfCpuMax(*cpuMax) : std::nullopt;
}

std::optional<double> QuotaInV1(const std::string& folder)
{
    const std::optional<std::string> quota = FileText(folder + "cpu.cfs_quota_us");
    // Both v1 files must be readable, or this level sets nothing.
    const std::optional<std::string> period = FileText(folder + "cpu.cfs_period_us");
    return quota && period ? QuotaOfCfs(*quota, *period) : std::nullopt;
}

// The least quota that the cgroup at path under root, or one above it, sets.
std::optional<double> LeastQuotaAlong(const std::string& root, std::string path,
                                      std::optional<double> (*quotaIn)(const std::string&))
{
    // A path that leaves the root (outside the cgroup namespace) is left to the root's files.
    if (path.empty() || path.front() != '/' || path.find("..") != std::string::npos)
        path = "/";
    std::optional<double> least;
    for (;;)
    {
        // At "/" this reads the root folder itself; the trailing slash lets quotaIn append the
        // file name.
        vdTakeLeast(least, quotaIn(root + (path == "/" ? "" : path) + "/"));
        if (path == "/")
            return least;
        // "/a/b" becomes "/a"; for "/a", rfind gives 0, which is raised to 1, leaving "/" so the
        // loop ends next pass.
        path.erase(std::max<std::size_t>(path.rfind('/'), 1));
    }
}

// A quota of quota microseconds each period of period microseconds, where both make sense.
std::optional<double> QuotaOf(std::optional<std::int64_t> quota, std::optional<std::int64_t> period)
{
    // This turns v1's quota of -1 (no limit) into no quota, and a zero period can never be divided
    // by.
    if (!quota || !period || *quota <= 0 || *period <= 0)
        return std::nullopt;
    return static_cast<double>(*quota) / static_cast<double>(*period);
}

} // namespace

std::optional<std::int64_t> CpusOfList(std::string_view list)
{
    std::int64_t count = 0;
    list = Trimmed(list);
    if (list.empty())
        return std::nullopt;
    for (;;)
    {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const std::size_t dash = item.find('-');
        const auto low = IntegerOf(item.substr(0, dash));
        const auto high = dash == std::string_view::npos ? low : IntegerOf(item.substr(dash + 1));
        // Reversed ranges, negative CPUs and numbers at or past largestCpu make the whole list
        // count as unknown.
        if (!low || !high || *low < 0 || *high < *low || *high >= largestCpu)
            return std::nullopt;
        // For "0-3,8,10-11" the items add 4 + 1 + 2 = 7; the cap keeps repeated items from
        // overflowing.
        count = std::min(largestCpu, count + (*high - *low + 1));
        if (comma == std::string_view::npos)
            return count;
        list.remove_prefix(comma + 1);
    }
}

std::optional<std::int64_t> CpusOfStatus(std::string_view status)
{
    constexpr std::string_view key = "Cpus_allowed_list:";
    for (std::size_t at = 0; at < status.size();)
    {
        // On a final line with no newline, find gives npos and the line runs to the end.
        const std::size_t end = std::min(status.find('\n', at), status.size());
        const std::string_view line = status.substr(at, end - at);
        // The key must start the line.
        if (line.substr(0, key.size()) == key)
            return CpusOfList(line.substr(key.size()));
        at = end + 1;
    }
    return std::nullopt;
}

std::optional<double> QuotaOfCpuMax(std::string_view cpuMax)
{
    cpuMax = Trimmed(cpuMax);
    const std::size_t blank = cpuMax.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::string_view quota = cpuMax.substr(0, blank);
    if (quota == "max")
        return std::nullopt;
    return QuotaOf(IntegerOf(quota), IntegerOf(cpuMax.substr(blank + 1)));
}

std::optional<double> QuotaOfCfs(std::string_view quota, std::string_view period)
{
    return QuotaOf(IntegerOf(quota), IntegerOf(period));
}

std::optional<double> CgroupQuota(const std::filesystem::path& root)
{
    const std::optional<std::string> groups = FileText((root / "proc/self/cgroup").string());
    if (!groups)
        return std::nullopt;
    const std::string mounts = (root / "sys/fs/cgroup").string();
    std::optional<double> least;
    std::string_view rest = *groups;
    while (!rest.empty())
    {
        // hierarchy:controllers:path
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may lack its newline, so the prefix removed never exceeds what is left.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        const std::size_t first = line.find(':');
        const std::size_t second =
            first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string path(Trimmed(line.substr(second + 1)));
        // cgroup v2 lines read "0::path": hierarchy 0 and no controllers.
        if (line.substr(0, first) == "0" && controllers.empty())
            vdTakeLeast(least, LeastQuotaAlong(mounts, path, QuotaInV2));
        bool cpu = false;
        // The controllers are a comma list, so "cpu,cpuacct" counts as cpu.
        for (std::string_view list = controllers; !list.empty() && !cpu;)
        {
            const std::string_view name = list.substr(0, list.find(','));
            cpu = name == "cpu";
            list.remove_prefix(std::min(list.size(), name.size() + 1));
        }
        if (cpu)
            for (const char* mount : {"/cpu", "/cpu,cpuacct"})
                vdTakeLeast(least, LeastQuotaAlong(mounts + mount, path, QuotaInV1));
    }
    return least;
}

std::int64_t SearcherCountOf(std::int64_t online, std::optional<std::int64_t> allowed,
                             std::optional<double> quota)
{
    // Unknown online (0) starts from one searcher.
    std::int64_t count = online > 0 ? online : 1;
    // When online is unknown, the affinity count alone decides.
    if (allowed && *allowed > 0)
        count = online > 0 ? std::min(online, *allowed) : *allowed;
    // A quota of part of a CPU still leaves it one searcher.
    if (quota && *quota > 0.0 && *quota < static_cast<double>(mostSearchers))
        count = std::min(count, static_cast<std::int64_t>(std::ceil(*quota)));
    return std::clamp<std::int64_t>(count, 1, mostSearchers);
}

std::int64_t SearcherCount()
{
    // The threads a design starts inherit the calling thread's mask.
    std::optional<std::string> status = FileText("/proc/thread-self/status");
    // Without thread-self, the process's status is read instead.
    if (!status)
        status = FileText("/proc/self/status");
    // hardware_concurrency returns 0 when it cannot tell, which SearcherCountOf takes as unknown.
    return SearcherCountOf(std::thread::hardware_concurrency(),
                           status ? CpusOfStatus(*status) : std::nullopt, CgroupQuota());
}

} // namespace Brosquin
