#pragma once
// What the papers ask of the country tables: a random name of a country's people, the foreign countries of
// the active list and the home country. The country tables install their source (CountriesPaperSource)
// whenever they make a list active; the source is dropped when an engine starts or ends. Without a source
// every question logs an error and answers empty.

#include <memory>
#include <string>
#include <vector>

#include "papers/EntrantEnums.h"

namespace vk {

class IPaperCountrySource {
public:
    virtual ~IPaperCountrySource() = default;
    // A full name ("first last") of a person of that sex and country.
    virtual std::string GetRandomName(Sex sex, const std::string& countryName) = 0;
    // The names of the foreign countries of the active list, a fresh list.
    virtual std::vector<std::string> GetForeignCountryNames() = 0;
    virtual std::string GetMainCountryName() = 0;
};

class PaperCountries {
public:
    static void SetSource(std::shared_ptr<IPaperCountrySource> source);

    static std::string GetRandomName(Sex sex, const std::string& countryName);
    static std::vector<std::string> GetForeignCountryNames();
    static std::string GetMainCountryName();

private:
    static IPaperCountrySource* Source(const char* question);
};

}  // namespace vk
