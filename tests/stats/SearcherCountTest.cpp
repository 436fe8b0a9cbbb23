/*
 * Tests how the searcher count is derived from kernel texts and from cgroup files. The kernel's
 * CPU lists, the Cpus_allowed_list line of a status text and both cgroup quota formats must each
 * parse whole or give no value. A scratch directory tree is laid out as each cgroup version would
 * show it, and the least quota along the process's path is checked. The count is then checked as
 * the least of online CPUs, allowed CPUs and the rounded-up quota, capped at mostSearchers and
 * never below one. The last test narrows the calling thread's affinity to one CPU and restores the
 * mask afterwards.
 */
#include "stats/SearcherCount.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Brosquin
{
namespace
{

TEST(SearcherCountTest, TheKernelsTextsAreReadOrRefusedWhole)
{
    // A range counts both ends, so "0-7" gives 8 CPUs.
    EXPECT_EQ(CpusOfList("0-7"), 8);
    // Surrounding whitespace is accepted; 0, 2 and 4-6 count 1 + 1 + 3 = 5.
    EXPECT_EQ(CpusOfList(" 0,2,4-6\n"), 5);
    EXPECT_EQ(CpusOfList("3"), 1);
    // Only the list line counts: 0-3 and 6 give 5, while the mask ff would give 8.
    EXPECT_EQ(CpusOfStatus("Name:\tdesign\nCpus_allowed:\tff\nCpus_allowed_list:\t0-3,6\n"), 5);
    // The quota is in CPUs, quota over period: 150000 / 100000 = 1.5.
    EXPECT_EQ(QuotaOfCpuMax("150000 100000\n"), 1.5);
    EXPECT_EQ(QuotaOfCfs("200000\n", "100000\n"), 2.0);
    // Texts that tell nothing, or nonsense, are refused rather than read in part.
    for (const char* list : {"", " ", "-", "7-3", "a", "0-", "-1", "1,,2", "1,", "0-3x", "2-2-2",
                             "0-99999999999999999999", "0-4194304"})
        EXPECT_EQ(CpusOfList(list), std::nullopt) << list;
    EXPECT_EQ(CpusOfStatus("Cpus_allowed:\tff\n"), std::nullopt);
    EXPECT_EQ(CpusOfStatus("Cpus_allowed_list:\t0-x\n"), std::nullopt);
    // These are refused: "max" with no limit, a missing period, a quota or period of zero or
    // below, and exponent notation.
    for (const char* cpuMax :
         {"max 100000", "100000", "0 100000", "-5 100000", "50000 0", "x y", "", "1e5 100000"})
        EXPECT_EQ(QuotaOfCpuMax(cpuMax), std::nullopt) << cpuMax;
    EXPECT_EQ(QuotaOfCfs("-1", "100000"), std::nullopt);
    EXPECT_EQ(QuotaOfCfs("100000", ""), std::nullopt);
}

TEST(SearcherCountTest, TheQuotaIsTheLeastAlongTheCgroupTreesPath)
{
    // A leaf allowed three CPUs under a parent of one and a half, and the root without a quota,
    // in each version's tree as the kernel lays it out: the parent's quota holds, though it is
    // neither the leaf's nor the largest along the path.
    using Files = std::vector<std::pair<std::string, std::string>>;
    const Files v2 = {{"proc/self/cgroup", "0::/design/leaf\n"},
                      {"sys/fs/cgroup/cpu.max", "max 100000\n"},
                      {"sys/fs/cgroup/design/cpu.max", "150000 100000\n"},
                      {"sys/fs/cgroup/design/leaf/cpu.max", "300000 100000\n"}};
    const Files v1 = {{"proc/self/cgroup", "12:memory:/design/leaf\n"
                                           "4:cpu,cpuacct:/design/leaf\n"
                                           "1:name=systemd:/design/leaf\n"},
                      {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
                      {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"},
                      {"sys/fs/cgroup/cpu,cpuacct/design/cpu.cfs_quota_us", "150000\n"},
                      {"sys/fs/cgroup/cpu,cpuacct/design/cpu.cfs_period_us", "100000\n"},
                      {"sys/fs/cgroup/cpu,cpuacct/design/leaf/cpu.cfs_quota_us", "300000\n"},
                      {"sys/fs/cgroup/cpu,cpuacct/design/leaf/cpu.cfs_period_us", "100000\n"}};
    for (const Files& tree : {v2, v1})
    {
        // mkdtemp rewrites the XXXXXX in place, so it needs the string's writable buffer.
        std::string folder = (std::filesystem::temp_directory_path() / "cgroupXXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        const std::filesystem::path root = folder;
        for (const auto& [path, text] : tree)
        {
            std::filesystem::create_directories((root / path).parent_path());
            std::ofstream(root / path) << text;
        }
        const std::optional<double> quota = CgroupQuota(root);
        // The parent's 150000 / 100000 holds, below the leaf's 3 CPUs and the root, which has no
        // limit.
        EXPECT_EQ(quota, 1.5) << tree.front().second;
        // A quota of 1.5 CPUs rounds up to 2 searchers, which is below the 8 online.
        EXPECT_EQ(SearcherCountOf(8, std::nullopt, quota), 2) << tree.front().second;
        std::filesystem::remove_all(root);
    }
}

TEST(SearcherCountTest, OneForEachCpuTheProcessMayUseUpToTheMost)
{
    struct Case
    {
        std::int64_t online;
        std::optional<std::int64_t> allowed;
        std::optional<double> quota;
        std::int64_t searchers;
    };
    // Traced example: 256 online, 300 allowed and a quota of 2.5 give the least of 256, 300 and 3,
    // which is 3. A quota of 0.01 still gives 1. An online count of 0 or below falls back to 1, or
    // to the allowed count if there is one.
    for (const auto& [online, allowed, quota, searchers] :
         {Case{8, {}, {}, 8}, Case{64, {}, {}, mostSearchers}, Case{256, {}, {}, mostSearchers},
          Case{8, 1, {}, 1}, Case{4, 16, {}, 4}, Case{8, {}, 1.5, 2}, Case{8, {}, 0.01, 1},
          Case{256, 300, 2.5, 3}, Case{8, 6, 100.0, 6}, Case{0, {}, {}, 1}, Case{0, 4, {}, 4},
          Case{-3, 0, -1.0, 1}})
        EXPECT_EQ(SearcherCountOf(online, allowed, quota), searchers)
            << online << " " << allowed.value_or(-1) << " " << quota.value_or(-1);
    // The threads of a design inherit the calling thread's mask.
    const std::int64_t count = SearcherCount();
    EXPECT_GE(count, 1);
    EXPECT_LE(count, mostSearchers);
    // The original mask is kept so it can be put back; otherwise the rest of the process would
    // stay pinned to one CPU.
    cpu_set_t mask;
    ASSERT_EQ(sched_getaffinity(0, sizeof mask, &mask), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    // Takes the lowest CPU in the mask as the only one allowed.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &mask))
        {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(SearcherCount(), 1);
    ASSERT_EQ(sched_setaffinity(0, sizeof mask, &mask), 0);
    // Once the mask is restored, the first count must return, so each call reads the affinity
    // afresh.
    EXPECT_EQ(SearcherCount(), count);
}

} // namespace
} // namespace Brosquin
