/*
 * Turns a picture file into outlines: it loads and flips the image, optionally blacks out some
 * colours, detects and thickens edges, traces them and writes the points as JSON. Every outcome,
 * good or bad, goes through the same bounded copy into the caller's buffer, and the return value
 * tells which it was. Failures of the image library and of memory are caught inside the export and
 * become error texts.
 */
#include "imgoutline/ImgOutLine.h"

#include <QFile>
#include <QSettings>
#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr const char* kDefaultPath = "D:\\Projets\\Contour\\IMAGE.png";

/// The program's settings store, read directly: the library shares no code with the program.
QString imagePath()
{
    const QSettings store("TessarIV", "TessarIV");
    const QString path = store.value("TessarIV/SUNPLOTLT/Settings/ImageOutlinePath").toString();
    return path.isEmpty() ? QString(kDefaultPath) : path;
}

/// Copies as much of the text as fits, always null-terminated.
void copyText(const std::u16string& text, char16_t* out, std::int32_t capacity)
{
    // Without a buffer there is no room even for the null, so nothing is written.
    if (!out || capacity <= 0)
        return;
    // One unit is kept for the null: a capacity of 5 takes 4 units of a longer text.
    const std::size_t count = std::min<std::size_t>(text.size(), std::size_t(capacity) - 1);
    std::copy_n(text.data(), count, out);
    out[count] = u'\0';
}

cv::Mat maskVegetationAndWater(const cv::Mat& image)
{
    cv::Mat hsv;
    cv::cvtColor(image, hsv, cv::COLOR_BGR2HSV);
    cv::Mat greens, blues;
    // OpenCV halves the hue of 8-bit images to fit a byte, so 35 to 85 means 70 to 170 degrees,
    // and 120 to 160 below means 240 to 320. The lower bounds of 50 leave greyish and very dark
    // pixels unmasked.
    cv::inRange(hsv, cv::Scalar(35, 50, 50), cv::Scalar(85, 255, 255), greens);
    cv::inRange(hsv, cv::Scalar(120, 50, 50), cv::Scalar(160, 255, 255), blues);
    cv::Mat kept;
    cv::bitwise_not(greens | blues, kept);
    // Must start as zeros, because copyTo writes only where the mask is set and the rest stays
    // black.
    cv::Mat masked = cv::Mat::zeros(image.size(), image.type());
    image.copyTo(masked, kept);
    return masked;
}

std::string contoursAsJson(const std::vector<std::vector<cv::Point>>& contours)
{
    nlohmann::json root;
    // Set explicitly so that a picture without edges gives an empty array and not null.
    root["contours"] = nlohmann::json::array();
    for (const auto& contour : contours) {
        nlohmann::json points = nlohmann::json::array();
        for (const cv::Point& point : contour)
            points.push_back({{"x", point.x}, {"y", point.y}});
        root["contours"].push_back({{"points", std::move(points)}});
    }
    return root.dump();
}

} // namespace

std::int32_t ImgOutLine(char16_t* outText, std::int32_t outChars, std::int32_t blurSize, double blurSigma,
                        std::int32_t cannyLow, std::int32_t cannyHigh, std::int32_t dilateIterations,
                        std::int32_t erodeIterations, std::int32_t maskColours)
{
    try {
        cv::Mat image = cv::imread(QFile::encodeName(imagePath()).toStdString(), cv::IMREAD_COLOR);
        if (image.empty()) {
            copyText(u"Erreur de chargement de l'image", outText, outChars);
            return 0;
        }
        // Code 0 swaps top and bottom. In a picture of 100 rows, the top row gets y = 99.
        cv::flip(image, image, 0);
        if (maskColours)
            image = maskVegetationAndWater(image);

        cv::Mat grey, edges;
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
        // The size must be odd, or 0 to derive it from the sigma. The last 0 makes the vertical
        // sigma equal to the horizontal one.
        cv::GaussianBlur(grey, grey, cv::Size(blurSize, blurSize), blurSigma, 0);
        cv::Canny(grey, edges, cannyLow, cannyHigh, 3, false);
        // An empty kernel stands for a 3 by 3 square. Dilating and then eroding closes small gaps
        // in the edges, so that broken lines are traced as one; equal counts roughly restore the
        // thickness.
        cv::dilate(edges, edges, cv::Mat(), cv::Point(-1, -1), dilateIterations);
        cv::erode(edges, edges, cv::Mat(), cv::Point(-1, -1), erodeIterations);

        std::vector<std::vector<cv::Point>> contours;
        std::vector<cv::Vec4i> hierarchy;
        // Inner and outer outlines land in one flat list, as the hierarchy is not passed on.
        // Straight runs keep only their end points, so an upright rectangle gives four.
        cv::findContours(edges, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE);

        const std::string json = contoursAsJson(contours);
        // The text is plain ASCII, so each byte is one UTF-16 unit.
        const std::u16string text(json.begin(), json.end());
        // Its null, and one unit more, as callers have always been told.
        const std::int64_t required = std::int64_t(text.size()) + 2;
        // The empty result {"contours":[]} has 15 characters, so N is 17. The signed type keeps a
        // negative outChars below it.
        if (outChars < required) {
            const std::string message = "Buffer too small. Required size: " + std::to_string(required);
            // The message is itself cut to the buffer: with 20 units the caller gets 19 characters
            // and no size.
            copyText(std::u16string(message.begin(), message.end()), outText, outChars);
            return 0;
        }
        copyText(text, outText, outChars);
        return 1;
    } catch (const std::bad_alloc&) {
        // This handler must stay ahead of the one for std::exception, the base class, which would
        // otherwise take the error.
        copyText(u"Erreur : la mémoire n'a pas suffi pour cette image", outText, outChars);
        return 0;
    } catch (const std::exception& error) {
        // Parameters that the image library refuses, such as an even blur size.
        const std::string message = std::string("Erreur : ") + error.what();
        copyText(std::u16string(message.begin(), message.end()), outText, outChars);
        return 0;
    }
}
