#pragma once
// Declares that the running test means to provoke an error line containing the pattern. Lines already logged
// by the test and lines logged while it lives are expected; when it ends without having seen one, the test
// fails.
//   ExpectLogError missingFile{"cannot read"};

#include <string>

namespace vk::test {

class ExpectLogError {
public:
    explicit ExpectLogError(std::string pattern);
    ~ExpectLogError();
    ExpectLogError(const ExpectLogError&) = delete;
    ExpectLogError& operator=(const ExpectLogError&) = delete;

private:
    std::string _pattern;
};

}  // namespace vk::test
