#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace services::backend {

/// One connection to an SQLite database, for one thread at a time. Failures throw std::runtime_error.
class Database {
public:
    using Argument = std::variant<std::int64_t, std::string_view>;

    /// The values of one result row.
    struct Row {
        std::int64_t Integer(std::size_t column) const { return std::stoll(values.at(column)); }
        const std::string& Text(std::size_t column) const { return values.at(column); }

        std::vector<std::string> values;
    };

    /// Undoes every change made during its life, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& database;
        bool committed = false;
    };

    /// An empty path keeps the database in memory.
    explicit Database(const std::filesystem::path& path);

    /// Runs several statements that take no arguments.
    void RunScript(const char* sql);
    /// Runs one statement and returns its first row, if it has any.
    std::optional<Row> Run(const char* sql, std::initializer_list<Argument> arguments = {});

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace services::backend
