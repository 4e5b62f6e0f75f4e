/*
 * Wraps one SQLite connection so that every failed statement run through it becomes an exception.
 * Run prepares a statement, binds its arguments, steps it to the end and hands back the first row
 * as text. A Transaction brackets several such calls and rolls them back unless Commit succeeds.
 */
#include "services/backend/database.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

namespace services::backend {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// Places count from 1. SQLITE_STATIC makes SQLite keep the pointer without copying, so the text
// must live until the statement is finished; in Run the arguments outlast it.
int Bind(sqlite3_stmt* statement, int place, const Database::Argument& argument) {
    if (const auto* number = std::get_if<std::int64_t>(&argument)) {
        return sqlite3_bind_int64(statement, place, *number);
    }
    const auto text = std::get<std::string_view>(argument);
    // A null pointer would bind NULL, not the empty text.
    const char* characters = text.empty() ? "" : text.data();
    return sqlite3_bind_text(statement, place, characters, static_cast<int>(text.size()), SQLITE_STATIC);
}

// Copies each value, as SQLite's pointers last only until the next step. Numbers arrive as text,
// and NULL becomes the empty text, which Row::Integer cannot parse.
Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.values.emplace_back(text ? text : "");
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& path) : connection(nullptr, sqlite3_close) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &opened);
    // Stored before the check, because SQLite usually hands out a connection even when opening
    // fails; Fail reads its message and the destructor closes it.
    connection.reset(opened);
    if (result != SQLITE_OK) Fail();
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    // A commit is in the log before its reply leaves, which survives a kill without waiting for the disk.
    RunScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
}

void Database::RunScript(const char* sql) {
    if (sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

// Compiles just the first statement in `sql`. Placeholders without an argument stay NULL, while an
// argument too many fails.
std::optional<Database::Row> Database::Run(const char* sql, std::initializer_list<Argument> arguments) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int place = 1;
    for (const Argument& argument : arguments) {
        if (Bind(prepared, place++, argument) != SQLITE_OK) Fail();
    }
    std::optional<Row> first;
    int result = sqlite3_step(prepared);
    // Steps on past the first row so that the statement completes and an error in a later row is
    // not missed.
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        if (!first) first = ReadRow(prepared);
    }
    if (result != SQLITE_DONE) Fail();
    return first;
}

void Database::Fail() const {
    throw std::runtime_error(fmt::format("the backend's database: {}", sqlite3_errmsg(connection.get())));
}

Database::Transaction::Transaction(Database& database) : database(database) {
    // Takes the write lock at once, so a transaction that reads first cannot lose its chance to
    // write to another connection. SQLite does not nest these: a second BEGIN on the connection
    // throws.
    database.RunScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // Calls SQLite directly and ignores the result, since RunScript could throw out of a
    // destructor.
    if (!committed) sqlite3_exec(database.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    database.RunScript("COMMIT");
    // Set only after COMMIT has succeeded, so a failed one is still rolled back.
    committed = true;
}

}  // namespace services::backend
