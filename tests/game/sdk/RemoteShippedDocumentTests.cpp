// The remote document shipped in content/sdk: named after the build's game id and version, read without a
// problem, holding the built-in values, the consent window's texts and no legal links.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/JsonRecordReader.h"
#include "engine/serialize/JsonRecordWriter.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/TestEngine.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"
#include "game/sdk/Pexilo/Texts/PexiloLocalization.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using PexiloSpace::PexiloRemoteConfig;
using PexiloSpace::PexiloRemoteJSONConfig;

namespace
{

// Mounts the shipped content directory for each test, so that Path names the document by the
// running build's settings and Read fetches it through the asset database, as file access in the
// game would.
class RemoteShippedDocument : public ::testing::Test
{
protected:
    void SetUp() override { t.MountContent(QUORVANE_CONTENT_DIR); }

    std::string Path() const
    {
        // With version 0.1.0 the result is "sdk/GameConfig_<gameId>_0.1.0.json", a path inside the
        // mounted content and not on the disk.
        return PexiloRemoteConfig::ShippedGameConfigPath(engine::ProjectSettings::Current().BuildText("gameId"),
                                                         engine::Application::Version());
    }

    // Parses the file anew on every call and returns a separate record, so a test may alter its
    // copy. A failed read is only an EXPECT: the test goes on with whatever was filled in.
    PexiloRemoteJSONConfig Read() const
    {
        PexiloRemoteJSONConfig document;
        EXPECT_TRUE(engine::JsonRecordReader::ReadDocument(engine::AssetDatabase::Current().ReadFile(Path()), document,
                                                           Path()));
        return document;
    }

    // The pointer leads into `document`, so the caller must keep the document in a variable and
    // leave its rows alone while using it. Of several rows with one code the first is returned,
    // and nullptr when there is none.
    const PexiloSpace::LocalizationData* Row(const PexiloRemoteJSONConfig& document, std::string_view code) const
    {
        const auto row = std::find_if(document.localization.begin(), document.localization.end(),
                                      [code](const PexiloSpace::LocalizationData& r) { return r.code == code; });
        return row == document.localization.end() ? nullptr : &*row;
    }

    engine::testing::TestEngine t;
};

// The members of `shipped` that `declared` (a record written whole) lacks, as paths: names spelt otherwise
// than the records spell them would read as defaults without a word.
void CollectUndeclared(const engine::Json& shipped, const engine::Json& declared, const std::string& path,
                       std::vector<std::string>& out)
{
    // Only names are compared, not values. Shipped {"a": {"b": 1, "x": 2}} against declared {"a":
    // {"b": 0}} yields "a.x". Arrays are walked up to the shorter length with the index in the
    // path, and two values of differing kinds add nothing.
    if (shipped.is_object() && declared.is_object())
    {
        for (const auto& [name, value] : shipped.items())
            if (!declared.contains(name))
                out.push_back(path + name);
            else
                CollectUndeclared(value, declared.at(name), path + name + ".", out);
    }
    else if (shipped.is_array() && declared.is_array())
        for (std::size_t i = 0; i < shipped.size() && i < declared.size(); ++i)
            CollectUndeclared(shipped[i], declared[i], path + std::to_string(i) + ".", out);
}

} // namespace

TEST_F(RemoteShippedDocument, IsNamedAfterTheBuildsGameIdAndVersion)
{
    // The version is spelt out here, so raising the build's version needs a document under the new
    // name and a change to this line.
    EXPECT_EQ(Path(), "sdk/GameConfig_" + engine::ProjectSettings::Current().BuildText("gameId") + "_0.1.0.json");
    EXPECT_TRUE(engine::AssetDatabase::Current().Exists(Path())) << Path();
}

TEST_F(RemoteShippedDocument, ReadsWithoutAProblemAndHoldsTheBuiltInValues)
{
    PexiloRemoteJSONConfig document = Read();
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error) + t.CountLogs(engine::LogLevel::Warning), 0) << t.DumpLogs();

    std::vector<std::string> undeclared;
    // The raw file is set against the record written back from it. This has to come before the
    // rows are cleared below: with an empty declared array the walk would skip every shipped row.
    CollectUndeclared(engine::Json::parse(engine::AssetDatabase::Current().ReadFile(Path())),
                      engine::Json::parse(engine::JsonRecordWriter::Write(document)), "", undeclared);
    EXPECT_TRUE(undeclared.empty()) << "not members of the records: " << ::testing::PrintToString(undeclared);

    EXPECT_EQ(document.gdpr, "False");
    // The consent flag and the text rows are the two parts where the shipped document differs from
    // a default record. Emptied, they leave the rest to be compared.
    document.gdpr.clear();
    document.localization.clear();
    // Comparing the written text covers each member the writer puts out, without listing them
    // here.
    EXPECT_EQ(engine::JsonRecordWriter::Write(document), engine::JsonRecordWriter::Write(PexiloRemoteJSONConfig{}))
        << "every block as the records' defaults";
}

TEST_F(RemoteShippedDocument, HoldsTheConsentWindowsTextsAndNoLegalLinks)
{
    const PexiloRemoteJSONConfig document = Read();
    for (const char* code :
         {"gdpr_title", "gdpr_text", "gdpr_accept", "gdpr_close", "gdpr_term_of_use", "gdpr_privacy_policy"})
    {
        // The asserts go from row to column to text, so that neither a null row nor an unset
        // column is dereferenced.
        const PexiloSpace::LocalizationData* row = Row(document, code);
        ASSERT_NE(row, nullptr) << code;
        ASSERT_TRUE(row->en.has_value()) << code;
        EXPECT_FALSE(row->en->empty()) << code;
    }
    // Without the links the consent window shows its test layout.
    EXPECT_EQ(Row(document, "gdpr_term_of_use_link"), nullptr);
    EXPECT_EQ(Row(document, "gdpr_privacy_policy_link"), nullptr);
}

TEST_F(RemoteShippedDocument, AppliesOnAFirstRun)
{
    const std::string& gameId = engine::ProjectSettings::Current().BuildText("gameId");
    PexiloRemoteConfig::LoadLocalGameConfig(gameId, engine::Application::Version());
    // The whole list is compared, so this must be the only entry at Message level. It tells that
    // no local copy was found, and the row count below shows that the shipped document was applied
    // instead.
    EXPECT_EQ(t.Messages(engine::LogLevel::Message),
              std::vector<std::string>{"Local GameConfig for version 0.1.0 not found"});
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
    EXPECT_EQ(PexiloRemoteConfig::Current().remoteJsonConfig.localization.size(), Read().localization.size());
}

TEST_F(RemoteShippedDocument, GivesTheSdkItsTexts)
{
    // No Setup call is made here, so the texts below can be found only if loading the
    // configuration also fills the text table.
    PexiloRemoteConfig::LoadLocalGameConfig(engine::ProjectSettings::Current().BuildText("gameId"),
                                            engine::Application::Version());
    EXPECT_EQ(PexiloSpace::PexiloLocalization::GetLocalizedText("gdpr_accept"), "ACCEPT");
    EXPECT_TRUE(PexiloSpace::PexiloLocalization::NoLocalizationKey("gdpr_term_of_use_link"));
}
