// The state file: loads a world once, saves it atomically when it changed.
#ifndef KQ_SIM_WORLD_STORE_H_
#define KQ_SIM_WORLD_STORE_H_

#include <string>

#include "sim/world.h"
#include "sim/world_json.h"

/// Holds an exclusive lock of "<state>.lock" from Load() until Unlock(),
/// Release() or destruction, so that two processes on one world run one
/// after the other.
/// A state file that is a symbolic link stands for the file it names: that
/// one is read, locked and replaced. The lock is waited for at most
/// KQ_SIM_LOCK_WAIT seconds (5 when unset).
class WorldStore {
 public:
  explicit WorldStore(const std::string& path);
  ~WorldStore();
  WorldStore(const WorldStore&) = delete;
  WorldStore& operator=(const WorldStore&) = delete;

  /// Takes the lock without reading the file, for a world made anew.
  bool Begin(std::string* err);
  /// Locks and reads the state file; a missing file gets the example world
  /// first (a link to nothing is an error). False with a one-line message
  /// naming the file.
  bool Load(std::string* err);
  /// Whether the world differs from what was loaded or last saved.
  bool Changed() const;
  /// Writes the world when it differs from what was loaded or last saved.
  /// Here and in Keep() a driver lock this process holds is written, and
  /// compared, as free: it ends with the process.
  bool SaveIfChanged(std::string* err);
  /// Writes the world: temporary file, then rename. The file keeps its
  /// owner and mode; temporary files of processes that are gone are removed.
  bool Save(std::string* err);
  /// For the emulator serving a program: keeps a change before the call
  /// that made it returns. 0 when the file holds the world; else the errno
  /// of the failed save, and the world is again what the file holds.
  int Keep();
  /// Before a call that may make a change Keep() would undo: writes what
  /// changed so far, so that an undo takes back that change alone. 0, or
  /// the errno of the failed save; the world stays as it is (the next save
  /// tries again).
  int KeepPending();
  /// Saves fail as /faults/save_errno and /faults/save_after tell (for the
  /// emulator serving a program; kq_sim itself must be able to set and
  /// clear the fault).
  void ObeySaveFault() { obey_save_fault_ = true; }
  /// Releases the lock; the world stays in memory.
  void Unlock();
  /// Between the command lines of a program: writes what changed, notes the
  /// bytes the file holds and releases the lock, so that other processes
  /// may change the world. False with the message of a failed save (the
  /// lock is released all the same).
  bool Release(std::string* err);
  /// Takes the lock again after Release(), waiting as Load() does, and
  /// reads the world again when the file no longer holds the bytes this
  /// process last read or wrote. False with a one-line message; the lock
  /// is then not held.
  bool Retake(std::string* err);
  bool held() const { return lock_fd_ >= 0; }

  World& world() { return world_; }
  const std::string& path() const { return path_; }
  /// Where the operation log of this world lives.
  std::string LogPath() const;
  /// The folder of the state file.
  std::string Folder() const;

 private:
  /// Follows a link: target_ is the file the world lives in.
  bool Resolve(std::string* err);
  /// Takes the lock, waiting a bounded time; names the holder on failure.
  bool Lock(std::string* err);
  /// Save's work: 0, or the errno it failed with (and *err). `now` is the
  /// world's fingerprint, taken by the caller that compared it.
  int Write(const WorldFingerprint& now, std::string* err);
  /// Removes the temporary files that processes no longer alive left.
  void RemoveStaleTemps();
  /// Write() when the world differs from what was saved: 0 or an errno.
  int WriteIfChanged(std::string* err);
  /// Whether the save fault fails this save; counts the save.
  bool SaveFaultFails();

  std::string path_;
  std::string target_;
  int lock_fd_ = -1;
  World world_;
  WorldFingerprint saved_{};  ///< of the world as loaded or last saved
  bool obey_save_fault_ = false;
  bool swept_ = false;  ///< stale temporary files looked for
  int lost_ = 0;        ///< errno of a failed save whose world could not be read back
  int saves_ = 0;       ///< saves tried that obeyed the save fault
  /// A print of the file's bytes when the lock was last released (valid
  /// while content_known_): whether another process changed the world.
  WorldFingerprint content_{};
  bool content_known_ = false;
};

#endif  // KQ_SIM_WORLD_STORE_H_
