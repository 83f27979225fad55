// The picture of a polyline that has widths: a filled band along each segment, mitred where straight ones meet.
#pragma once

class OdGiWorldDraw;
struct FlatPolyline;

void drawWidePolyline(OdGiWorldDraw& sink, const FlatPolyline& polyline);
