// The career screens under /career: the board, the education log and the
// courses, with the dialogs any of them (or the palette) opens.
import { Route, Routes } from 'react-router';
import { ActivityDialogHost } from './ActivityDialog';
import { ApplicationDialogHost } from './ApplicationDialog';
import { BoardPage } from './BoardPage';
import { CourseDialogHost } from './CourseDialog';
import { CoursesPage } from './CoursesPage';
import { EducationPage } from './EducationPage';
import { TargetsDialogHost } from './TargetsDialog';
import './career.css';

export function CareerRoutes() {
  return (
    <>
      <Routes>
        <Route index element={<BoardPage />} />
        <Route path="education" element={<EducationPage />} />
        <Route path="courses" element={<CoursesPage />} />
      </Routes>
      <ApplicationDialogHost />
      <ActivityDialogHost />
      <CourseDialogHost />
      <TargetsDialogHost />
    </>
  );
}
