/*
 * Checks what the backup reader accepts, what it skips and which sentence it refuses a file with.
 * Most tests build JSON text, either from the fixture's stores through backupText or by hand
 * through minimal, pass it to readBackupFile and inspect the ParsedBackup that comes back.
 * Refusals are compared by their full text, because the user sees that sentence as it is. The
 * sealed tests go one step further: reading yields the sealed JSON, which openSealedBackup then
 * opens with the password.
 */
#include "exchange/backup/backup_reader.hpp"

#include "exchange/backup/backup_document.hpp"
#include "exchange/backup/backup_fixture.hpp"

namespace quorbit::backup::testing {
namespace {

using nlohmann::json;

class BackupReaderTest : public BackupTest {
 protected:
  // Writes whatever the fixture's stores and settings hold at the time of the call, so records
  // must be put before it. The fixed version and time let tests compare exact text.
  std::string document() { return backupText(collections, settings.settings(), "0.1.0", "2026-03-10T12:00:00.000Z"); }
  // Gives the text's own length as the file size, so the size limit plays no part here. No SQLite
  // reader is passed, which is why a SQLite file is refused in these tests.
  FileRead read(const std::string& text) { return readBackupFile(text, text.size(), collections); }
  // Turns a refusal into its sentence so that tables of cases can compare strings. An error of
  // another type is not caught and fails the test, and a file that reads normally gives
  // "accepted", which matches no expected sentence.
  std::string rejection(const std::string& text) {
    try {
      read(text);
    } catch (const BackupFileError& e) {
      return e.what();
    }
    return "accepted";
  }
  // The smallest envelope the reader takes: format, version and data, with no settings and no
  // exportedAt.
  static json minimal(json data) { return {{"format", "quorbit-backup"}, {"version", 1}, {"data", std::move(data)}}; }
};

TEST_F(BackupReaderTest, DocumentHoldsEverySyncedTableInOrderAndReadsBack) {
  store(1).put({chore("t1", "Water"), chore("t2", "Sweep")});
  const std::string text = document();
  EXPECT_EQ(text.substr(0, 74), R"({"format":"quorbit-backup","version":1,"appVersion":"0.1.0","exportedAt":")");
  const json parsedText = json::parse(text);
  // Two records sit in one table, yet data has 49 entries: empty tables are written too. Adding or
  // removing a synced collection changes this number.
  EXPECT_EQ(parsedText["data"].size(), 49u);
  EXPECT_LT(text.find(R"("lists":)"), text.find(R"("yearThemes":)"));

  const FileRead file = read(text);
  // Asserted, not just expected, because the lines below look at parsed, which is filled only when
  // no password is needed.
  ASSERT_FALSE(file.needsPassword);
  EXPECT_EQ(file.parsed.data.at("tasks").size(), 2u);
  EXPECT_EQ(file.parsed.recordCount(), 2u);
  EXPECT_EQ(file.parsed.exportedAt, "2026-03-10T12:00:00.000Z");
  ASSERT_TRUE(file.parsed.settings);
  EXPECT_EQ(*file.parsed.settings, settings.settings());
}

TEST_F(BackupReaderTest, ByteOrderMarkIsDropped) {
  store(1).put(chore("t1", "Water"));
  // The three bytes put in front are the UTF-8 byte order mark, which a JSON parser may refuse if
  // it is left in place.
  EXPECT_EQ(read("\xEF\xBB\xBF" + document()).parsed.recordCount(), 1u);
}

TEST_F(BackupReaderTest, SizeLimitReadsTheLimitAndRefusesOneByteMore) {
  const std::string text = minimal(json::object()).dump();
  // The size is an argument of its own, so a text of a few dozen bytes can claim to be exactly 200
  // MiB (209715200 bytes) without a file that large being built.
  EXPECT_NO_THROW(readBackupFile(text, kMaxBackupBytes, collections));
  EXPECT_THROW(
      {
        try {
          readBackupFile(text, kMaxBackupBytes + 1, collections);
        } catch (const BackupFileError& e) {
          // The sentence is checked inside the catch, and the rethrow then lets EXPECT_THROW
          // confirm the type. Without the rethrow the outer check would see no exception and fail.
          EXPECT_STREQ(e.what(), "That file is too big to be a Quorbit backup.");
          throw;
        }
      },
      BackupFileError);
}

TEST_F(BackupReaderTest, RejectsFilesThatAreNoUsableBackup) {
  const std::string notJson = "This file isn't a Quorbit backup (it isn't valid JSON).";
  const std::string newer = "This backup was made by a newer version of Quorbit. Update the app first.";
  // The SQLite header ends in a NUL byte, which is appended as a char because building a string
  // from a literal stops at the first NUL. The 100000 nested brackets are balanced, yet nesting
  // that deep is reported as invalid JSON. A version given as the string "1" counts as not being
  // version 1 and gets the same answer as 2.
  const std::pair<std::string, std::string> rows[] = {
      {std::string("SQLite format 3") + '\0' + "rest", "This file isn't a SQLite database."},
      {"{\"format\": ", notJson},
      {"\xFF\xFE{}", notJson},
      {std::string(100000, '[') + std::string(100000, ']'), notJson},
      {"[1, 2]", "This file isn't a Quorbit backup."},
      {R"({"format": "other", "version": 1, "data": {}})", "This file isn't a Quorbit backup."},
      {R"({"format": "quorbit-backup", "version": 2, "data": {}})", newer},
      {R"({"format": "quorbit-backup", "version": "1", "data": {}})", newer},
      {R"({"format": "quorbit-backup", "version": 1})", "This backup has no data in it."},
      {R"({"format": "quorbit-backup", "version": 1, "data": []})", "This backup has no data in it."},
  };
  for (const auto& [text, message] : rows) EXPECT_EQ(rejection(text), message) << text.substr(0, 60);
}

TEST_F(BackupReaderTest, SectionThatIsNotAListIsIgnoredAndTheRestRead) {
  // In nlohmann's brace syntax a list of key and value pairs becomes an object, so tasks is an
  // object here where a list is expected, while habits is a list of one record.
  const FileRead file = read(minimal({{"tasks", {{"id", "x"}}}, {"habits", {choreJson()}}}).dump());
  EXPECT_EQ(file.parsed.problems, std::vector<std::string>{"The tasks section is not a list and was ignored."});
  EXPECT_EQ(file.parsed.data.at("habits").size(), 1u);
}

TEST_F(BackupReaderTest, InvalidRecordsAreSkippedWithTheFirstFiveProblems) {
  // Nine entries: one valid, the number 7, one empty title and six titles of a single space. That
  // makes 8 skipped, but the problem list stops at five, so it runs from #2 to #6. Numbers are
  // 1-based positions in the file.
  json tasks = json::array({choreJson("a"), 7, {{"id", "b"}, {"title", ""}}});
  for (int i = 0; i < 6; ++i) tasks.push_back({{"id", "c" + std::to_string(i)}, {"title", " "}});
  const FileRead file = read(minimal({{"tasks", tasks}}).dump());
  EXPECT_EQ(file.parsed.data.at("tasks").size(), 1u);
  EXPECT_EQ(file.parsed.skipped.at("tasks"), 8);
  EXPECT_EQ(file.parsed.problems,
            (std::vector<std::string>{"Tasks #2: record is invalid.", "Tasks #3: title is invalid.",
                                      "Tasks #4: title is invalid.", "Tasks #5: title is invalid.",
                                      "Tasks #6: title is invalid."}));
}

// Records nested deeper than any record is are skipped as damaged; the rest
// of the file is read (deep settings are left out the same way).
TEST_F(BackupReaderTest, ARecordNestedTooDeepIsSkippedAndTheRestRead) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // Record b is an otherwise good record with one field nested too deep, and the next entry is
  // nothing but 5000 brackets. The valid record c comes last to prove that reading picks up again
  // after both.
  const std::string tasks = "[" + choreJson("a").dump() + R"(,{"id":"b","title":"x","extra":)" + nested(70) + "}," +
                            nested(5000) + "," + choreJson("c").dump() + "]";
  const std::string text = R"({"format":"quorbit-backup","version":1,"settings":{"theme":)" + nested(100) +
                           R"(},"data":{"tasks":)" + tasks + "}}";
  const FileRead file = read(text);
  EXPECT_EQ(file.parsed.data.at("tasks").size(), 2u);
  EXPECT_EQ(file.parsed.skipped.at("tasks"), 2);
  EXPECT_EQ(file.parsed.problems,
            (std::vector<std::string>{"Tasks #2: record is invalid.", "Tasks #3: record is invalid."}));
  // Settings that are left out add no entry to the problems, which name just the two tasks.
  EXPECT_FALSE(file.parsed.settings);
}

TEST_F(BackupReaderTest, FirstOfRepeatedIdsIsKept) {
  json first = choreJson("same", "First"), second = choreJson("same", "Second");
  const FileRead file = read(minimal({{"tasks", {first, second}}}).dump());
  ASSERT_EQ(file.parsed.data.at("tasks").size(), 1u);
  // Both copies are valid, so the title is what tells which one was kept.
  EXPECT_EQ(json::parse(file.parsed.data.at("tasks")[0].text)["title"], "First");
}

// A section long enough to be read on several cores reads as one read in
// order would: problems numbered and listed in file order, the first of a
// repeated id kept even when its copy is read first.
TEST_F(BackupReaderTest, ALongSectionReadsInFileOrder) {
  json tasks = json::array();
  for (int i = 0; i < 5000; ++i) tasks.push_back(choreJson("t" + std::to_string(i), "Task"));
  // Repeats the id of the entry at index 10 from the very end of the list, where a separate worker
  // may reach it before the original.
  tasks[4999] = choreJson("t10", "Copy");
  // Positions are 1-based as in the problem texts, hence the minus one. They are given out of
  // order, and the expected problems are sorted.
  for (int position : {4001, 2501, 1001, 3001, 12}) tasks[position - 1] = {{"id", "bad"}, {"title", ""}};
  // The sixth bad entry, at position 4501. It is counted as skipped but falls outside the five
  // listed problems.
  tasks[4500] = 7;
  const FileRead file = read(minimal({{"tasks", tasks}}).dump());
  const Records& records = file.parsed.data.at("tasks");
  // 5000 entries less 6 bad ones less 1 repeated id gives 4993. The repeat is dropped without
  // counting as skipped, so skipped is 6 and not 7.
  ASSERT_EQ(records.size(), 4993u);
  EXPECT_EQ(records.front().id, "t0");
  EXPECT_EQ(records[10].id, "t10");
  EXPECT_EQ(json::parse(records[10].text)["title"], "Task");  // not its later copy
  EXPECT_EQ(file.parsed.skipped.at("tasks"), 6);
  EXPECT_EQ(file.parsed.problems,
            (std::vector<std::string>{"Tasks #12: title is invalid.", "Tasks #1001: title is invalid.",
                                      "Tasks #2501: title is invalid.", "Tasks #3001: title is invalid.",
                                      "Tasks #4001: title is invalid."}));
}

TEST_F(BackupReaderTest, SealedBackupAsksForThePasswordAndOpensWithIt) {
  store(0).put(chore("l1", "Home"));
  const std::string sealed = sealBackup(document(), "backup pass", "2026-03-10T12:00:00.000Z", 1000);
  EXPECT_EQ(sealed.substr(0, 46), R"({"format":"quorbit-backup-encrypted","version")");
  const FileRead file = read(sealed);
  ASSERT_TRUE(file.needsPassword);
  EXPECT_THROW(openSealedBackup(file.sealed, "wrong pass", collections), WrongPasswordError);
  json altered = file.sealed;
  // Swaps the first four characters and keeps the length, so the payload is still a string of the
  // same size. The change shows up when the file is opened, with the same error as a wrong
  // password.
  altered["data"] = "AAAA" + altered["data"].get<std::string>().substr(4);
  EXPECT_THROW(openSealedBackup(altered, "backup pass", collections), WrongPasswordError);
  // The failed attempts leave the sealed JSON usable, so the right password still opens it
  // afterwards.
  EXPECT_EQ(openSealedBackup(file.sealed, "backup pass", collections).data.at("lists").size(), 1u);
}

TEST_F(BackupReaderTest, DamagedSealedFilesAreRefusedBeforeAnyDerivation) {
  // The sealed content is just "{}", which is no backup document. That doesn't matter, because
  // these files are refused while being read, before a password is asked for.
  const json whole = json::parse(sealBackup("{}", "backup pass", "2026-03-10T12:00:00.000Z", 1000));
  // Each entry spoils one field of a good file: a wrong type, an unsupported algorithm or an
  // iteration count that is not accepted, such as 0, 1.5 or 10000001. The last one replaces the
  // whole kdf object with a string.
  const std::vector<std::pair<json::json_pointer, json>> breaks = {
      {json::json_pointer("/version"), "1"},
      {json::json_pointer("/kdf/name"), "scrypt"},
      {json::json_pointer("/kdf/hash"), "SHA-1"},
      {json::json_pointer("/kdf/iterations"), 0},
      {json::json_pointer("/kdf/iterations"), 10000001},
      {json::json_pointer("/kdf/iterations"), 1.5},
      {json::json_pointer("/kdf/salt"), 5},
      {json::json_pointer("/cipher/name"), "AES-CBC"},
      {json::json_pointer("/cipher/length"), 128},
      {json::json_pointer("/cipher/iv"), nullptr},
      {json::json_pointer("/data"), json::array()},
      {json::json_pointer("/kdf"), "none"},
  };
  for (const auto& [where, value] : breaks) {
    json broken = whole;
    broken[where] = value;
    EXPECT_EQ(rejection(broken.dump()), "This encrypted backup is damaged and cannot be opened.") << where;
  }
  for (const char* key : {"version", "kdf", "cipher", "data"}) {
    json missing = whole;
    missing.erase(key);
    EXPECT_EQ(rejection(missing.dump()), "This encrypted backup is damaged and cannot be opened.") << key;
  }
  // The number 2 means a newer app, while the string "1" in the table above counts as damage. A
  // plain backup answers both with the newer-version sentence.
  json newer = whole;
  newer["version"] = 2;
  EXPECT_EQ(rejection(newer.dump()), "This backup was made by a newer version of Quorbit. Update the app first.");
}

}  // namespace
}  // namespace quorbit::backup::testing
