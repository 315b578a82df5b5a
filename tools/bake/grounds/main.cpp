// Bakes the six grounds, and the props that go with them, into "grounds/".
// A ground is its rows in the tables of assets/grounds; the drawings there are filled in from the same rows.
#include <fmt/format.h>

#include "bake/common/baker.h"
#include "bake/common/files.h"
#include "bake/common/svg.h"
#include "base/json.h"
#include "materials.h"
#include "pictures.h"
#include "props.h"

namespace bake {
namespace {

// Must be at least 1, because the "Crowd" material names "/watching_0" as its picture.
constexpr int CROWD_FRAMES = 4;

// Collects one job for each output file, then runs them together. Nothing is drawn or written
// while jobs are being added; only the style tables are read then. Jobs may run side by side, so
// each holds copies of what it needs and shares no modeller with another.
class GroundsBaker {
public:
    explicit GroundsBaker(const Folders& folders)
        : source(folders.source / "grounds"), output(folders.output / "grounds") {}

    void Bake() {
        AddShared();
        for (const auto& [name, row] : ReadStyles()) AddGround(GroundStyle(row));
        RunInParallel(jobs);
    }

private:
    // Gathers a ground's cells from several tables under its "name", which each row must have or
    // `at` throws. `merge` keeps cells that are already there, so when two tables give the same
    // column the first one read wins.
    std::map<std::string, Row> ReadStyles() const {
        std::map<std::string, Row> styles;
        for (const std::filesystem::path& table : FilesIn(source, ".txt")) {
            for (Row& row : ParseTable(ReadFile(table))) styles[row.at("name")].merge(row);
        }
        return styles;
    }

    void Add(const std::string& file, std::function<std::string()> make) {
        // `make` runs inside the job, so the costly work is done in parallel. The path is worked
        // out now, which spares the job any use of the baker.
        jobs.push_back([path = output / file, make] { WriteIfChanged(path, make()); });
    }

    void AddDrawing(const std::string& picture, const std::string& drawing, glm::ivec2 size,
                    const Row& cells = {}) {
        // `file` is captured as a finished path for the same reason, and `cells` is copied, since
        // callers pass temporaries. The drawing is read and filled in when the job runs.
        Add(picture + ".png", [=, file = source / (drawing + ".svg")] {
            return RenderSvg(FillTemplate(ReadFile(file), cells), size.x, size.y);
        });
    }

    // These models are exported without a ground folder, so they must keep to materials whose
    // picture does not start with '/'.
    void AddShared() {
        Add("wicket.model", [] { return ExportModel(ModelWicket()); });
        Add("ball.model", [] { return ExportModel(ModelBall()); });
        Add("mascot.model", [] { return ExportModel(ModelMascot()); });
        Add("dugout.model", [] { return ExportModel(ModelDugout()); });
        Add("cup.model", [] { return ExportModel(ModelCup()); });
        Add("coin.model", [] { return ExportModel(ModelCoin()); });
        Add("microphone.model", [] { return ExportModel(ModelMicrophone()); });
        Add("award_stage.model", [] { return ExportModel(ModelAwardStage()); });
        Add("turf.png", PaintTurf);
        Add("pitch.png", PaintPitch);
        Add("rock.png", PaintRock);
        AddDrawing("boards", "boards", {2048, 384});
        AddDrawing("cushions", "cushions", {256, 48});
        AddDrawing("sponsor", "sponsor", {512, 256});
        AddDrawing("lamps", "lamps", {128, 128});
        AddDrawing("glow", "glow", {128, 128});
        AddDrawing("spark", "spark", {32, 32});
        AddDrawing("rain", "rain", {960, 540});
        AddDrawing("score_board", "score_board", {512, 288});
        AddDrawing("award_backdrop", "award_backdrop", {2048, 1024});
        // One drawing serves three signs; only the word and colour filled into it differ.
        AddDrawing("led_four", "led", {512, 288}, {{"word", "FOUR!"}, {"colour", "#1668E3"}});
        AddDrawing("led_six", "led", {512, 288}, {{"word", "SIX!"}, {"colour", "#8A24E0"}});
        AddDrawing("led_out", "led", {512, 288}, {{"word", "OUT!"}, {"colour", "#D32F2F"}});
        AddDrawing("ball_white", "ball", {128, 64}, {{"leather", "#FFFFFF"}, {"seam", "#1F7A3D"}});
        AddDrawing("ball_red", "ball", {128, 64}, {{"leather", "#D0202A"}, {"seam", "#FFF3D6"}});
    }

    // Queues what differs from ground to ground. The lambdas copy `style`, because the caller's
    // object is gone by the time they run.
    void AddGround(const GroundStyle& style) {
        const std::string name = style.Text("name");
        Add(name + "/sky.png", [=] { return PaintSky(style); });
        // The cells go out as the text they were in the tables, numbers included.
        Add(name + "/style.json", [=] { return base::Json(style.Cells()).dump(); });
        Add(name + "/stadium.model", [=] {
            Modeller model;
            // The steps share one modeller, so they stay in one job and run in this order, which
            // also settles the order of the model's nodes.
            for (auto step : {ModelField, ModelStands, ModelFittings, ModelSurroundings, ModelLandmarks})
                step(model, style);
            // This folder turns a picture such as "/sky" into "grounds/dubai/sky", the file queued
            // above without its ending.
            return ExportModel(model, "grounds/" + name);
        });
        // Four frames in two moods make eight pictures, each a job of its own.
        for (int frame = 0; frame < CROWD_FRAMES; ++frame) {
            Add(fmt::format("{}/watching_{}.png", name, frame),
                [=] { return PaintCrowd(style, CrowdMood::Watching, frame); });
            Add(fmt::format("{}/cheering_{}.png", name, frame),
                [=] { return PaintCrowd(style, CrowdMood::Cheering, frame); });
        }
        // The first four names must match the '/' pictures in the material recipes, or the stadium
        // model will point at files that are not baked.
        AddDrawing(name + "/boxes", "boxes", {256, 48}, style.Cells());
        AddDrawing(name + "/windows", "windows", {128, 128}, style.Cells());
        AddDrawing(name + "/pavilion", "pavilion", {256, 256}, style.Cells());
        AddDrawing(name + "/old_score_board", "old_score_board", {256, 128}, style.Cells());
        AddDrawing(name + "/welcome", "welcome", {512, 288}, style.Cells());
        AddDrawing(name + "/big_screen", "big_screen", {512, 288}, style.Cells());
    }

    std::filesystem::path source;
    std::filesystem::path output;
    std::vector<Job> jobs;
};

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    return bake::Main(argc, argv, [](const bake::Folders& folders) { bake::GroundsBaker(folders).Bake(); });
}
