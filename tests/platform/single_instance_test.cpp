/*
 * Tests the per-name instance lock on POSIX. A second claim of a held name is told apart from a
 * free one. Folders or lock files owned by another user, folders others may write, and special
 * files in the lock's place are each refused with the lock path and a reason. A runtime folder of
 * another user is passed over for a per-user folder under TMPDIR. Each test steers the lock folder
 * through environment variables that ScopedEnv sets and restores around it.
 */
#include "platform/single_instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

using platform::InstanceClaim;
using platform::SingleInstance;
using test_support::TempDir;

// A user id that is not this process's, for folders and files "of another user".
constexpr uid_t kOtherUser = 4242;

// Sets (or, with nullptr, removes) an environment variable for the life of the object.
class ScopedEnv {
  public:
    // Keeps any earlier value so the destructor can put it back; had_ tells an earlier empty value
    // apart from none at all.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Puts the earlier value back, or removes the variable if it was unset when the object was
    // made.
    ~ScopedEnv() {
        if (had_) {
            ::setenv(name_, old_.c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the caller's string must outlive the object; the tests pass
    // literals.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

// The first claim holds the lock while in scope. A second claim of the same name in this process
// reports HeldElsewhere without a lock, and another name is free. Once the first claim is
// destroyed, the name can be taken again.
TEST(SingleInstance, HeldLockIsToldApartFromAFreeOne) {
    TempDir locks;
    ScopedEnv dir("RUNVALE_LOCK_DIR", locks.path().c_str());
    {
        InstanceClaim first = SingleInstance::acquire("Runvale");
        ASSERT_EQ(first.status, InstanceClaim::Status::Taken) << first.reason;
        ASSERT_TRUE(first.lock);
        // rfind with start 0 is true only when the lock path begins with the overridden folder.
        EXPECT_EQ(first.path.rfind(locks.path(), 0), 0u) << first.path;
        const InstanceClaim second = SingleInstance::acquire("Runvale");
        EXPECT_EQ(second.status, InstanceClaim::Status::HeldElsewhere);
        EXPECT_FALSE(second.lock);
        EXPECT_EQ(SingleInstance::acquire("Quarnel").status, InstanceClaim::Status::Taken);
    }
    EXPECT_EQ(SingleInstance::acquire("Runvale").status, InstanceClaim::Status::Taken);
}

// Places where the lock cannot be taken: each is named with its reason and never read as a
// running copy. The process runs as root in CI, which may open any file, so "another user"
// is a folder or file handed to another uid, refused by its owner.
TEST(SingleInstance, LockThatCannotBeTakenNamesTheFileAndTheReason) {
    // Each case puts the folder or the lock file into a bad state and gives a piece of text the
    // refusal reason must contain.
    struct Case {
        const char* name;
        void (*prepare)(const std::string& folder, const std::string& lock_file);
        const char* reason;
    };
    const Case cases[] = {
        {"folder of another user",
         [](const std::string& folder, const std::string&) {
             ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
         },
         "owned by another user (uid 4242)"},
        {"folder that others may write",
         [](const std::string& folder, const std::string&) {
             // 01777 is world-writable with the sticky bit set, and the expected reason shows it
             // is still refused as writable by others.
             ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
         },
         "writable by other users"},
        {"lock file made by another user",
         [](const std::string&, const std::string& lock_file) {
             const int fd = ::open(lock_file.c_str(), O_CREAT | O_WRONLY, 0644);
             ASSERT_GE(fd, 0);
             ::close(fd);
             ASSERT_EQ(::chown(lock_file.c_str(), kOtherUser, kOtherUser), 0);
         },
         "owned by another user (uid 4242)"},
        {"FIFO in the lock's place",
         [](const std::string&, const std::string& lock_file) {
             ASSERT_EQ(::mkfifo(lock_file.c_str(), 0600), 0);
         },
         "not a regular file"},
        {"link in the lock's place",
         [](const std::string& folder, const std::string& lock_file) {
             // The link dangles, since folder plus "elsewhere" is never made, yet the expected
             // reason names a link.
             ASSERT_EQ(::symlink((folder + "elsewhere").c_str(), lock_file.c_str()), 0);
         },
         "link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh parent per case, so one case's owner change, FIFO or link cannot reach the next.
        TempDir parent;
        const std::string folder = parent.mkdir("locks");
        ScopedEnv dir("RUNVALE_LOCK_DIR", folder.c_str());
        // The path the lock is expected at: the name, a dash, the user id and .lock after the
        // folder; for uid 0 this ends in Runvale-0.lock.
        const std::string lock_file = folder + "Runvale-" + std::to_string(::getuid()) + ".lock";
        c.prepare(folder, lock_file);
        const InstanceClaim claim = SingleInstance::acquire("Runvale");
        EXPECT_EQ(claim.status, InstanceClaim::Status::Unavailable);
        EXPECT_FALSE(claim.lock);
        EXPECT_EQ(claim.path, lock_file);
        EXPECT_NE(claim.reason.find(c.reason), std::string::npos) << claim.reason;
        // The message for the user must also carry the lock file's path.
        EXPECT_NE(claim.unavailable_message().find(lock_file), std::string::npos);
        ::chown(folder.c_str(), ::getuid(), ::getgid());  // so that the folder can be removed
    }
}

// With no override, a runtime folder owned by another user is skipped and a 0700 folder under
// TMPDIR is made instead. After the runtime folder is handed back to this user, it is used as it
// is.
TEST(SingleInstance, RuntimeFolderOfAnotherUserIsPassedOver) {
    TempDir temp;
    const std::string runtime = temp.mkdir("run-user-4242");
    // Mode 0700 keeps the folder from being refused as writable by others, so ownership is the
    // only thing that makes it foreign.
    ASSERT_EQ(::chmod(runtime.c_str(), 0700), 0);
    ASSERT_EQ(::chown(runtime.c_str(), kOtherUser, kOtherUser), 0);
    ScopedEnv no_override("RUNVALE_LOCK_DIR", nullptr);
    ScopedEnv kept("XDG_RUNTIME_DIR", runtime.c_str());
    ScopedEnv tmp("TMPDIR", temp.path().c_str());

    // The expected fallback folder: the temp path followed by runvale-, the user id and a
    // separator, for example runvale-0/ under root.
    const std::string own = temp.path() + "runvale-" + std::to_string(::getuid()) + "/";
    EXPECT_EQ(SingleInstance::lock_folder(), own);
    InstanceClaim claim = SingleInstance::acquire("Runvale");
    ASSERT_EQ(claim.status, InstanceClaim::Status::Taken) << claim.reason;
    EXPECT_EQ(claim.path.rfind(own, 0), 0u) << claim.path;
    struct stat st {};
    ASSERT_EQ(::stat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "a folder only the user can write";
    // The channel for the running copy lives in the same folder as the lock.
    EXPECT_EQ(SingleInstance::channel_name("Runvale").rfind(own, 0), 0u);

    // The user's own runtime folder is used as it is.
    ASSERT_EQ(::chown(runtime.c_str(), ::getuid(), ::getgid()), 0);
    EXPECT_EQ(SingleInstance::lock_folder(), runtime);
}

}  // namespace
