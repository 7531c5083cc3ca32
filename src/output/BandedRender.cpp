#include "output/BandedRender.h"

#include "SvgRenderer.h"

#include <algorithm>
#include <memory>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace BandedRender {

namespace {

// The whole image's pixels as address space: rows take memory only while they are painted and
// written, and give it back afterwards. Every row begins on a page of its own, so the rows of
// one band share no page with another band.
class TSparseCanvas {
public:
    TSparseCanvas(const QSize& aSize, QImage::Format aFormat) : FSize(aSize), FFormat(aFormat)
    {
        const qsizetype rowBytes = qsizetype(aSize.width()) * QImage::toPixelFormat(aFormat).bitsPerPixel() / 8;
#ifdef Q_OS_UNIX
        const qsizetype page = sysconf(_SC_PAGESIZE);
        FBytesPerLine = (rowBytes + page - 1) / page * page;
        FLength = size_t(FBytesPerLine) * size_t(aSize.height());
        void* mapped = mmap(nullptr, FLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        FPixels = static_cast<uchar*>(mapped);
#else
        // Without pages to give back, the memory of every row painted stays taken.
        FBytesPerLine = (rowBytes + 3) / 4 * 4;
        FLength = size_t(FBytesPerLine) * size_t(aSize.height());
        FOwned = std::make_unique_for_overwrite<uchar[]>(FLength);
        FPixels = FOwned.get();
#endif
    }

    ~TSparseCanvas()
    {
#ifdef Q_OS_UNIX
        munmap(FPixels, FLength);
#endif
    }

    TSparseCanvas(const TSparseCanvas&) = delete;
    TSparseCanvas& operator=(const TSparseCanvas&) = delete;

    // A QImage of its own on the whole canvas, for one painter.
    QImage Whole() const { return QImage(FPixels, FSize.width(), FSize.height(), FBytesPerLine, FFormat); }

    // The rows as an image of their own, on the canvas's pixels.
    QImage Rows(int aTop, int aRows) const
    {
        return QImage(FPixels + qsizetype(aTop) * FBytesPerLine, FSize.width(), aRows, FBytesPerLine, FFormat);
    }

    void Release(int aTop, int aRows)
    {
#ifdef Q_OS_UNIX
        madvise(FPixels + qsizetype(aTop) * FBytesPerLine, size_t(aRows) * size_t(FBytesPerLine), MADV_DONTNEED);
#else
        Q_UNUSED(aTop);
        Q_UNUSED(aRows);
#endif
    }

private:
    QSize FSize;
    QImage::Format FFormat;
    qsizetype FBytesPerLine = 0;
    size_t FLength = 0;
    uchar* FPixels = nullptr;
#ifndef Q_OS_UNIX
    std::unique_ptr<uchar[]> FOwned;
#endif
};

// Hands band numbers to the painting threads, no further ahead of the writer than the window
// allows (which bounds the memory held), and the painted bands to the writer in order.
class TBandQueue {
public:
    TBandQueue(int aBands, int aWindow) : FBands(aBands), FWindow(aWindow) {}

    // The next band to paint, or -1 when there is none left or the work stopped.
    int Take()
    {
        std::unique_lock lock(FMutex);
        FChanged.wait(lock, [this] { return FStopped || FNext >= FBands || FNext < FWritten + FWindow; });
        if (FStopped || FNext >= FBands)
            return -1;
        return FNext++;
    }

    void Deliver(int aIndex, TImageBand&& aBand)
    {
        {
            const std::lock_guard lock(FMutex);
            FReady.emplace(aIndex, std::move(aBand));
        }
        FChanged.notify_all();
    }

    void Fail(std::exception_ptr aError)
    {
        {
            const std::lock_guard lock(FMutex);
            if (!FError)
                FError = aError;
            FStopped = true;
        }
        FChanged.notify_all();
    }

    void Stop()
    {
        {
            const std::lock_guard lock(FMutex);
            FStopped = true;
        }
        FChanged.notify_all();
    }

    // Band aIndex once painted; a painting thread's failure is raised here.
    TImageBand Await(int aIndex)
    {
        std::unique_lock lock(FMutex);
        FChanged.wait(lock, [&] { return FError || FReady.count(aIndex) > 0; });
        if (FError)
            std::rethrow_exception(FError);
        TImageBand band = std::move(FReady.at(aIndex));
        FReady.erase(aIndex);
        return band;
    }

    void Written(int aIndex)
    {
        {
            const std::lock_guard lock(FMutex);
            FWritten = aIndex + 1;
        }
        FChanged.notify_all();
    }

private:
    const int FBands;
    const int FWindow;
    std::mutex FMutex;
    std::condition_variable FChanged;
    int FNext = 0;
    int FWritten = 0;
    bool FStopped = false;
    std::exception_ptr FError;
    std::map<int, TImageBand> FReady;
};

// Stops the queue and waits for the painting threads however the writing ends.
class TPainters {
public:
    explicit TPainters(TBandQueue& aQueue) : FQueue(aQueue) {}
    ~TPainters()
    {
        FQueue.Stop();
        for (std::thread& thread : FThreads)
            thread.join();
    }
    TPainters(const TPainters&) = delete;
    TPainters& operator=(const TPainters&) = delete;

    template <typename Work> void Start(int aCount, const Work& aWork)
    {
        for (int i = 0; i < aCount; ++i)
            FThreads.emplace_back(aWork);
    }

private:
    TBandQueue& FQueue;
    std::vector<std::thread> FThreads;
};

} // namespace

void PaintInBands(const kvor::svg::SvgDocument& aDrawing, const QSize& aSize, QImage::Format aFormat, const QColor& aBackground,
                  TBandSink& aSink, int aBandRows)
{
    if (aSize.isEmpty())
        return;
    const int rows = std::max(1, aBandRows);
    const int bands = (aSize.height() + rows - 1) / rows;
    const int threads = std::clamp(kvor::svg::SvgRenderer::paintingThreads(), 1, bands);
    // The scene is built here, once: the painting threads only read it.
    kvor::svg::SvgRenderer::prepareForThreads(aDrawing);

    TSparseCanvas canvas(aSize, aFormat);
    TBandQueue queue(bands, 2 * threads);
    const auto paint = [&] {
        try {
            QImage whole = canvas.Whole();
            for (int index = queue.Take(); index >= 0; index = queue.Take()) {
                TImageBand band;
                band.Top = index * rows;
                band.Rows = std::min(rows, aSize.height() - band.Top);
                band.Last = index == bands - 1;
                band.Pixels = canvas.Rows(band.Top, band.Rows);
                band.Pixels.fill(aBackground);
                kvor::svg::SvgRenderer::renderRows(aDrawing, whole, band.Top, band.Rows);
                aSink.Prepare(band);
                // A sink that made of the pixels all it writes lets go of them: the band then
                // waits for its turn holding only that.
                if (band.Pixels.isNull())
                    canvas.Release(band.Top, band.Rows);
                queue.Deliver(index, std::move(band));
            }
        } catch (...) {
            queue.Fail(std::current_exception());
        }
    };
    TPainters painters(queue);
    painters.Start(threads, paint);
    for (int index = 0; index < bands; ++index) {
        TImageBand band = queue.Await(index);
        aSink.Write(band);
        if (!band.Pixels.isNull()) {
            band.Pixels = QImage();
            canvas.Release(band.Top, band.Rows);
        }
        queue.Written(index);
    }
}

} // namespace BandedRender
