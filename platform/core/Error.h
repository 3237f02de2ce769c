#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

namespace platform {

// A failure as the program sees it: number, source and description.
class Error : public std::exception {
  public:
    Error(std::int32_t number, QString source, QString description);

    std::int32_t number() const { return number_; }
    const QString& source() const { return source_; }
    const QString& description() const { return description_; }

    const char* what() const noexcept override { return what_.c_str(); }

    // The exception being handled, as an Error (anything else becomes an internal error).
    static Error current();

  private:
    std::int32_t number_;
    QString source_;
    QString description_;
    std::string what_;
};

// Numbers a routine uses when it passes a failure on to its caller.
inline constexpr std::int32_t kObjectErrorBase = -2147221504;
inline constexpr std::int32_t kPassOn = kObjectErrorBase + 12345;      // 0x80043039
inline constexpr std::int32_t kPassOnMask = kObjectErrorBase + 11011;  // 0x80042B03

// Run-time error numbers and their texts.
namespace runtime {
inline constexpr std::int32_t kInvalidCall = 5;
inline constexpr std::int32_t kOverflow = 6;
inline constexpr std::int32_t kOutOfMemory = 7;
inline constexpr std::int32_t kSubscriptOutOfRange = 9;
inline constexpr std::int32_t kTypeMismatch = 13;
inline constexpr std::int32_t kInternal = 51;
inline constexpr std::int32_t kObjectNotSet = 91;
inline constexpr std::int32_t kInvalidUseOfNull = 94;
inline constexpr std::int32_t kObjectRequired = 424;
inline constexpr std::int32_t kCannotCreateObject = 429;
inline constexpr std::int32_t kNoSuchMember = 438;

// The run-time's own error with its standard text.
Error error(std::int32_t number);
}  // namespace runtime

}  // namespace platform
