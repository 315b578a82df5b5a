/*
 * Proves that the files kept in a player's profile can be read and written by standard tools as
 * well as by the game, and that a bad file is refused rather than half read. The openssl and
 * xmlsec1 tests go both ways: the tool decrypts what the game wrote, then encrypts a document the
 * game must read. The remaining tests cover failed writes, the coin store, saved matches and
 * unlock lists. The tests work on files, Settings and Preferences shared by the objects they
 * create, so the order of writes within a test matters.
 */
#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/strings.h"
#include "game/match/play/scoring/match_state_saver.h"
#include "game/match/play/scoring/preference_utility.h"
#include "game/player/data/my_xml_prefs.h"
#include "game/player/data/xml_game_players.h"
#include "game/records/data/look_tables.h"
#include "game/records/data/passwords.h"
#include "game/records/data/prefs_state_saver.h"
#include "game/records/data/qrvn_encrypt.h"
#include "game/records/data/save_file.h"
#include "game/records/data/xml_encryption.h"
#include "support/economy_test.h"

namespace game {
namespace {

using testing::HasSubstr;

class StoredFiles : public support::EconomyTest {
protected:
    /// What an outside tool prints, run in the profile.
    std::string Run(const std::string& command) {
        // The command is put in brackets so that its whole standard output goes to one file, which
        // the next call overwrites. A failing tool marks the test as failed but does not stop it,
        // and whatever was printed is still returned.
        EXPECT_EQ(std::system(
                      fmt::format("cd '{}' && ({}) > printed", profile.GetPath().string(), command).c_str()),
                  0)
            << command;
        return ReadFile(profile / "printed").value_or("");
    }

    // Gives the ways a file can be spoilt: replaced outright, cut in half, cut by five bytes, or
    // garbled with its length kept. For 400 bytes the last reverses bytes 200 to 299, so the
    // beginning stays intact and only the content is wrong.
    static std::vector<std::string> Damaged(const std::string& whole) {
        std::string garbled = whole;
        std::reverse(garbled.begin() + garbled.size() / 2, garbled.begin() + garbled.size() * 3 / 4);
        return {"", "text", whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 5), garbled};
    }

    // Each call builds a fresh component, so the team document is taken from the profile anew
    // rather than from memory. Tests also call it just to have that document in place.
    static Ref<XMLGamePlayers> NewDatabase() { return Node::Create("Teams")->Add<XMLGamePlayers>(); }
};

TEST_F(StoredFiles, OpensslReadsTheSaveFileAndWeReadItsOwn) {
    UserPlayerCardSaveDataV2 document;
    document.onlineData.nickName = "Zoë";
    ASSERT_TRUE(WriteSaveFile(document));
    // The file is two Base64 texts around a separator: the initialisation vector, then the
    // encrypted JSON.
    const auto pieces = Split(*ReadFile(SaveFilePath()), "@@@@@");
    ASSERT_EQ(pieces.size(), 2u);

    // AES-256 takes 64 hex digits of key, so the password's hex is filled up with zeros on the
    // right. The flags -a -A make openssl read and write Base64 on a single line, as the file has
    // it.
    const std::string openssl = fmt::format("openssl enc -aes-256-cbc -a -A -K {:0<64} -iv {}",
                                            ToHex(EnvelopePassword()), ToHex(*Base64Decode(pieces[0])));
    WriteFile(profile / "in", pieces[1]);
    const std::string json = Run(openssl + " -d -in in");
    EXPECT_THAT(
        json,
        testing::AllOf(HasSubstr(R"("nickName":"Zoë")"), HasSubstr(R"("tournamentPlayedInLeague":[0,0,0])"),
                       HasSubstr(R"("isFirstTimeSubscriber":true)"), HasSubstr(R"("objTwoType":"FOUR")")));

    WriteFile(profile / "in", R"({"privateData":{"coins":77}})");
    // The first piece is kept because the command still encrypts with that vector. The document
    // names only the coins, so reading must also accept a file that lacks the other fields.
    WriteFile(SaveFilePath(), pieces[0] + "@@@@@" + Run(openssl + " -in in"));
    EXPECT_EQ(ReadSaveFile().value().privateData.coins, 77);
}

TEST_F(StoredFiles, OpensslReadsTheStateFilesAndWeReadItsOwn) {
    const std::string key = ToHex(XmlEncryption::WideBytes(GameData::ENCRYPT_KEY()));
    // The same 16 bytes serve as key and as vector, hence the one argument used twice.
    const std::string openssl = fmt::format("openssl enc -aes-128-cbc -K {0} -iv {0}", key);
    MyXMLPrefs().AddCoins(50);
    // Tokens were not touched, and the file must leave their element out instead of writing a
    // number for them.
    EXPECT_THAT(Run(openssl + " -d -in myps.xml"),
                testing::AllOf(HasSubstr("<prefs_state>"), HasSubstr("<prefs_coins>50</prefs_coins>"),
                               testing::Not(HasSubstr("prefs_tokens"))));

    EXPECT_EQ(PrefsStateSaver().GetPrefsRemAdsValue(), "false");
    // The text begins with a UTF-8 byte order mark and holds an element the game does not know;
    // neither may stop the reading.
    WriteFile(profile / "in",
              "\xEF\xBB\xBF<prefs_state><prefs_iap_premium>true</prefs_iap_premium><other/></prefs_state>");
    Run(openssl + " -in in -out psv.xml");
    EXPECT_EQ(PrefsStateSaver().GetPrefsPremiumPackValue(), "true");
    EXPECT_EQ(PrefsStateSaver().GetPrefsFacePackValue(), "false");
    // The two missing elements read differently: the face pack falls back to "false", while this
    // one has no value. Before the file was written above, it too read as "false".
    EXPECT_EQ(PrefsStateSaver().GetPrefsRemAdsValue(), std::nullopt);
}

TEST_F(StoredFiles, XmlsecReadsTheTeamDocumentAndWeReadItsOwn) {
    NewDatabase();
    // xmlsec1 wants the key as a raw file and finds it by the name in the envelope, so the name
    // after --deskey must match the one the game writes.
    WriteFile(profile / "key", XmlEncryption::CreateDES(GameData::ENCRYPT_KEY()));
    EXPECT_THAT(Run("xmlsec1 --decrypt --deskey:kOLKOsp key kvrteams_20Nov2019"),
                HasSubstr("<name>Australia</name>"));

    // Our own file, with its two cipher values emptied, is the template.
    pugi::xml_document envelope;
    envelope.load_file((profile / "kvrteams_20Nov2019").c_str());
    // One value holds the wrapped session key and the other the data. xmlsec1 fills both in again,
    // keeping the algorithms and key name that the envelope declares.
    for (const auto& value : envelope.select_nodes("//CipherValue")) value.node().remove_children();
    envelope.save_file((profile / "template").c_str());
    WriteFile(
        profile / "in",
        R"(<groups><teams type="ODI"><t id="X"><name>Ours</name><battingrank>7</battingrank></t></teams></groups>)");
    Run("xmlsec1 --encrypt --deskey:kOLKOsp key --session-key aes-256 --xml-data in --output "
        "kvrteams_20Nov2019 template");
    // A new database must pick up the replaced document: only that one has a team X, with rank 7.
    EXPECT_EQ(NewDatabase()->GetTeam("ODI", "X").battingRank, 7);
}

TEST(XmlEncryption, AMissingArgumentIsLoggedAndTheStepGoesOn) {
    const std::string key = XmlEncryption::CreateDES(GameData::ENCRYPT_KEY());
    pugi::xml_document teams;
    teams.load_string("<groups><teams/></groups>");
    pugi::xml_document none;
    // Each case holds a call, the log lines it should leave and the answer it should return.
    const struct {
        const char* why;
        std::function<bool()> call;
        std::vector<std::string> lines;
        bool done;
    } cases[] = {
        {"no document",
         [&] { return XmlEncryption::Encrypt(none, "groups", key, XmlEncryption::KEY_NAME); },
         {"XML Document is null", "The specified element was not found"},
         false},
        {"no cipher",
         [&] { return XmlEncryption::Decrypt(teams, "", XmlEncryption::KEY_NAME); },
         {"Algorithm to encrypt xml is null"},
         true},
        {"no element",
         [&] { return XmlEncryption::Encrypt(teams, "", key, XmlEncryption::KEY_NAME); },
         {"XML Element to encrypt is null", "The specified element was not found"},
         false},
        {"nothing missing",
         [&] { return XmlEncryption::Encrypt(teams, "groups", key, XmlEncryption::KEY_NAME); },
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        testing::internal::CaptureStderr();
        const bool done = c.call();
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(done, c.done);
        // One line break is written per message, so the count catches an extra line that the
        // search for expected texts would miss. The order of the lines is not checked.
        EXPECT_EQ(std::ranges::count(logged, '\n'), std::ssize(c.lines)) << logged;
        for (const std::string& line : c.lines) EXPECT_THAT(logged, HasSubstr("error: " + line + "\n"));
    }
}

TEST(XMLGamePlayersFiles, TheOlderPathsLieBesideTheGamesData) {
    const std::string data = AssetsFolder().string();
    EXPECT_EQ(XMLGamePlayers::getAITeamFileName(), data + "/Resources/AITeamData.xml");
    const std::string documents = XMLGamePlayers::GetiPhoneDocumentsPath();
    EXPECT_TRUE(documents.ends_with("/Documents")) << documents;
    // "/Documents" is 10 characters long; without it the path must be a parent of the data folder.
    EXPECT_TRUE(data.starts_with(documents.substr(0, documents.size() - 10))) << documents;
}

TEST_F(StoredFiles, ADamagedOrWronglyKeyedFileIsNoRecord) {
    WriteSaveFile({});
    MyXMLPrefs().AddCoins(50);
    NewDatabase();
    // Runs the check against each spoilt form of the file, then puts the good bytes back so that
    // the later steps start from a sound file.
    const auto withEachDamage = [](const Path& file, auto check) {
        const std::string whole = *ReadFile(file);
        for (const std::string& bytes : Damaged(whole)) {
            WriteFile(file, bytes);
            check();
        }
        WriteFile(file, whole);
    };
    withEachDamage(SaveFilePath(), [] { EXPECT_FALSE(ReadSaveFile()); });
    withEachDamage(MyXMLPrefs().GetFilePath(), [] { EXPECT_FALSE(MyXMLPrefs().LoadMatchState()); });
    // Damaged team data is not fatal: the database still has its teams to offer.
    withEachDamage(XMLGamePlayers::getPath(),
                   [] { EXPECT_EQ(NewDatabase()->GetTeamNameFromId("ODI", "IND"), "INDIA"); });

    EXPECT_FALSE(OpenCatalogue(*ReadFile(SaveFilePath())));
    // This file decrypts properly under the shared key, so the refusal has to come from its root
    // element.
    WriteFile(MatchStateSaver().GetFilePath(), *ReadFile(MyXMLPrefs().GetFilePath()));
    EXPECT_FALSE(MatchStateSaver().LoadMatchState()) << "another record's root";
    // The passwords are changed last, when both files are whole again, so the failures below can
    // come only from the keys.
    Settings::Set("envelope_password", "another");
    Settings::Set("xml_data_password", "12345678");
    EXPECT_FALSE(ReadSaveFile());
    EXPECT_FALSE(MyXMLPrefs().LoadMatchState());
}

TEST_F(StoredFiles, AFailedWriteLeavesTheOldFileWhole) {
    MyXMLPrefs().AddCoins(50);
    const std::string password = GameData::ENCRYPT_KEY();
    Settings::Set("xml_data_password", "too short a key");
    EXPECT_FALSE(MyXMLPrefs().SaveMyPrefs(std::nullopt));
    // The right password must be back before the balance is read, since reading uses it too. The
    // 50 coins then show that the failed save left the file alone.
    Settings::Set("xml_data_password", password);
    EXPECT_EQ(MyXMLPrefs().GetPrefsCoins(), 50);
}

TEST_F(StoredFiles, TheCoinStoreKeepsItsTwoBalancesApart) {
    const MyXMLPrefs store;
    // Recording used tokens does not create the store when there is none.
    store.SetPrefsTokensUsed(1);
    EXPECT_FALSE(FileExists(store.GetFilePath()));

    Preferences::SetInt(GameData::S_PREFS_TOTAL_COINS, 9);
    // With no file, coins read as 0 and tokens as -1, and the 9 in the plain preferences is not
    // seen yet.
    EXPECT_EQ(std::pair(store.GetPrefsCoins(), store.GetPrefsTokens()), std::pair(0, -1));
    store.AddTokens(3);
    // The first tokens start from nothing, not from the -1, so 3 are held.
    EXPECT_EQ(std::pair(store.GetPrefsCoins(), store.GetPrefsTokens()), std::pair(9, 3));
    store.DeductCoins(200);
    PreferenceUtility::ClearAllXMLStates();
    // The balance may go below zero. It is -200 and not 9 - 200 = -191, so the 9 from the
    // preferences plays no part in it. Clearing the match states leaves this file in place; the
    // reset after a guest login removes it.
    EXPECT_EQ(std::pair(store.GetPrefsCoins(), store.GetPrefsTokens()), std::pair(-200, 3));
    PreferenceUtility::ResetAllPrefsOnLoginAfterGuest();
    EXPECT_FALSE(FileExists(store.GetFilePath()));
}

TEST_F(StoredFiles, ClearingTheSavedMatchesRestartsEveryTournament) {
    // Profiles hold them under these names, odd ones included.
    const char* const counters[] = {"PREFS_PLAYOFFS_SET", "PREFS_AUCTION_PLAYOFFS_SET",
                                    "PREFS_NEW_NEWWORLDCUP50_STARTED", "PREFS_ODIS_OW"};
    for (const char* key : counters) Preferences::SetInt(key, 1);
    for (const char* key : {"PREFS_IPL_WINNER", "PREFS_AUCTION_IPL_RUNNER", "PREFS_AUCTION_IPL_PLAYER_TEAM"})
        Preferences::SetString(key, "CSK");
    PreferenceUtility::ClearAllXMLStates();
    // The fallback of 1 differs from the expected 0, so a counter that was merely deleted would
    // fail here: clearing has to store the zero.
    for (const char* key : counters) EXPECT_EQ(Preferences::GetInt(key, 1), 0) << key;
    for (const char* key : {"PREFS_IPL_WINNER", "PREFS_AUCTION_IPL_RUNNER", "PREFS_AUCTION_IPL_PLAYER_TEAM"})
        EXPECT_EQ(Preferences::GetString(key, "x"), "") << key;
}

TEST_F(StoredFiles, ASavedMatchComesBackAsItWas) {
    GrantSquad();
    const Ref<XMLGamePlayers> teams = NewDatabase();
    teams->LoadAllPlayers();
    const std::vector<Player>& batsmen = teams->GetMyOpponentTeamPlayers();
    Score score;
    score.InningsReset(2, 10, 0, 6, MatchInnings::First);
    score.SetBattingTeam(teams->GetMyOpponentTeam());
    score.SetBowlingTeam(teams->GetMyCurrentTeam());
    // Player ids come from the loaded teams, because the restored score is rebuilt from the same
    // database.
    score.SetBatsmen(batsmen[0], batsmen[1]);
    score.SetBowler(teams->GetMyCurrentTeamPlayers().back().id);

    const MatchStateSaver saver;
    Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::MY_CAREER_MATCH);
    // The career's number leads the id the match is stored under, as in 2023 for career 2, which
    // keeps the careers' matches apart.
    Preferences::SetInt(GameData::S_CUR_USER_CAREERID, 2);
    for (int ball = 0; ball < 2; ++ball) {
        score.AddBalls(batsmen[0].id, 1);
        score.AddRuns(batsmen[0].id, 3, RunType::Secured);
        // The state is loaded again before each save. The first time there is none to load, and
        // SaveScore must then begin a new one.
        ASSERT_TRUE(saver.SaveScore(saver.LoadMatchState(), score, {}, {}));
    }

    const auto state = saver.LoadMatchState();
    // The second save replaced the first entry for this format rather than adding another.
    ASSERT_EQ(state.value().match.size(), 1u);
    EXPECT_THAT(saver.GetXML(*state),
                testing::AllOf(HasSubstr(R"(<format id="2023">)"), HasSubstr(R"(<battingTeam id="AUS">)"),
                               HasSubstr("<batsman>")));
    const Score restored = saver.GetScore(*saver.GetFormat(state), *teams);
    EXPECT_EQ(restored.GetBattingTeam().id, "AUS");
    EXPECT_EQ(std::pair(restored.RunsTaken(), restored.Balls()), std::pair(6, 2));
    EXPECT_EQ(restored.GetBatsmanScore(batsmen[0].id).runs, 6);
}

TEST_F(StoredFiles, RemovingCareerMatchesGoesPastAGap) {
    std::optional<MatchState> state = MatchState{.match = {{.id = 1}, {.id = 23}, {.id = 3023}}};
    // Removing the current match depends on the stored format, so without one nothing is removed.
    MatchStateSaver::RemoveCurrentMatchData(state);
    EXPECT_EQ(state->match.size(), 3u) << "no format has ever been stored";

    Preferences::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::QUICK_MATCH);
    // Career entries go whatever the current format is. There are none between 23 and 3023, and
    // the search must not stop at the first missing career.
    MatchStateSaver::RemoveCareerMatchData(state);
    EXPECT_THAT(state->match, testing::ElementsAre(testing::Field(&MatchState::Format::id, 1)));
}

TEST_F(StoredFiles, UnlockListsSurviveTheServersForm) {
    // Pairs of the list sent and the list that comes back. Stadium 4 is added when it is missing,
    // so "5;6;" returns as "4;5;6;".
    const std::pair<const char*, const char*> stadiums[] = {
        {"4;5;6;", "4;5;6;"}, {"5;6;", "4;5;6;"}, {"", "4;"}};
    for (const auto& [sent, kept] : stadiums) {
        Preferences::SetString(GameData::S_UNLOCKED_STADIUM_IDS, sent);
        PreferenceUtility::SetUnlockStadiumsToLocalPrefs();
        EXPECT_EQ(PreferenceUtility::GetUnlockedStadiumIdsInServerFormat(), kept);
        // The status list has a fixed length, however few stadiums are unlocked.
        EXPECT_EQ(Preferences::GetStringArray(GameData::PREFS_STADIUMS_UNLOCKSTATUS).size(), 22u);
    }
    Preferences::SetString(GameData::S_UNLOCKED_FORMAT_IDS, "11;3;7");
    PreferenceUtility::SetUnlockedTournamentsToLocalPrefs();
    // The order sent is kept, and the final 7, which has no closing semicolon, does not come back.
    EXPECT_EQ(PreferenceUtility::GetUnlockedTournamentIdsInServerFormat(), "11;3;");
}

}  // namespace
}  // namespace game
