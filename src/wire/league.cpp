/*
 * Builds the list of league fillers from a fixed table of names by country. Each filler's id is
 * computed from its name, so it is the same in every run and on every machine without being
 * stored. The list is made on the first call and shared from then on.
 */
#include "wire/league.h"

#include "base/crypto.h"
#include "base/strings.h"

namespace wire {
namespace {

// In hexadecimal digits, so an id keeps 14 of the 32 bytes of the hash.
constexpr size_t USER_ID_LENGTH = 28;

// One row of the table: a flag and all the names that go with it, in one string that LeagueFillers
// splits.
struct Country {
    const char* flagId;
    /// Separated by commas.
    const char* people;
};

// Neighbouring string literals are joined with nothing between them, so every line of a list but
// its last ends with a comma inside the quotes. Without it, "A,B" followed by "C,D" would give the
// three names A, BC and D. The order here is the order of the fillers.
constexpr Country COUNTRIES[] = {
    {"IN",
     "Aarav Menon,Vihaan Rao,Ishaan Bose,Kabir Sethi,Reyansh Pillai,Advik Nair,Dhruv Kohal,Arnav Joshi,"
     "Kiaan Desai,Rudra Naik,Ananya Iyer,Diya Kapadia,Meera Shenoy,Saanvi Gill,Tara Bhandari,Kavya Reddy,"
     "Nikhil Wagh,Pranav Kamat,Sameer Lal,Tarun Mehra,Uday Chitnis,Varun Saxena,Yash Thakkar,Omkar Salvi,"
     "Harsh Vora,Gautam Sen,Farhan Mirza,Eshan Dutta,Chirag Modi,Bharat Hegde,Jatin Arora,Lokesh Gowda,"
     "Manav Tandon,Naveen Kurup,Parth Trivedi,Raghav Suri,Sahil Grover,Tejas Mane,Vikrant Rana,Zubin Irani,"
     "SixerSid,CoverDrive_K,GullyKing,YorkerYash,Helicopter7,MidWicketMo,SpinWizard,ChaiAndChase,"
     "DoosraDev,LateCutLata,Pooja Shetty,Riya Malhotra,Sneha Kale,Nisha Verma,Ira Banerjee,Aditi Rane,"
     "Karthik S,Senthil V,Muthu K,Balaji R,Jassi Brar,Gurpreet M,Monty Sodhi,Bunty G,Chintu 11,Golu Bhai,"
     "Rocky Pune,Sunny Surat,Deepu Kochi,Appu Mysuru"},
    {"PK",
     "Hamza Qureshi,Bilal Awan,Zain Abbasi,Usman Tarar,Danish Baig,Ayesha Lodhi,Saad Chishti,Taimur Gul,"
     "Noor Sial,TapeBallTiger,Fahad Memon,Rehan Niazi,Mahnoor K,LahoreLefty"},
    {"BD",
     "Tanvir Bhuiyan,Rafi Sarkar,Nabil Haque,Mithila Roy,Sabbir Mridha,Arif Talukder,DhakaDasher,Farzana M,"
     "Imtiaz Molla,Shuvo 99"},
    {"LK",
     "Kasun Herath,Nuwan Bandara,Dilini Peiris,Tharindu W,Sahan Ekanayake,Ruwan Alwis,GalleGoogly,Ishara G"},
    {"AU",
     "Lachie Brandt,Coop Hartley,Mia Donovan,Jarrod Keel,Tilly Marsden,Baz Whitlock,Flynn Osborne,"
     "BackyardBaz,Hamish Roe,Zoe Calder,PerthPacer,Darcy Quill"},
    {"UK",
     "Ollie Pembry,Harriet Lowe,Alfie Stroud,George Tanner,Poppy Aldous,Archie Venn,VillageSlog,Rhys Bevan,"
     "Callum Firth,Imogen Hale,TeaAtFour,Freddie Nash"},
    {"ZA",
     "Sipho Dube,Riaan Kruger,Thandi Zulu,Pieter Louw,Kagiso Molefe,Anika Smit,VeldSlogger,Lwazi Nkosi"},
    {"NZ", "Tane Parata,Finn Galloway,Aroha King,Blair Sutton,Nikau Reid,Isla Munro,KiwiKeeper,Rhys Cotter"},
    {"US", "Tyler Amin,Maya Castillo,Devon Persaud,BayAreaBat"},
    {"AE", "Khalid Nasser,Leena Thomas,DesertDrive,Rashid Kunhi"},
};

}  // namespace

const std::vector<LeagueFiller>& LeagueFillers() {
    // A local static is initialised once, even if several threads call at the same time, and the
    // reference returned stays good for the rest of the run.
    static const std::vector<LeagueFiller> fillers = [] {
        std::vector<LeagueFiller> all;
        for (const Country& country : COUNTRIES) {
            for (const std::string& name : base::Split(country.people, ",")) {
                // Only the name goes into the hash: correcting its spelling gives that filler a
                // new id, while moving it to another country does not. A name listed twice would
                // give two fillers with the same id, so names have to differ across the whole
                // table.
                all.push_back(
                    {base::ToHex(base::Sha256(name)).substr(0, USER_ID_LENGTH), name, country.flagId});
            }
        }
        return all;
    }();
    return fillers;
}

}  // namespace wire
