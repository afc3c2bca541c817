// The courses page (/career/courses): courses and certifications by status,
// each with its progress and expiry.
import { useQuery } from '@tanstack/react-query';
import { Award, Paperclip } from 'lucide-react';
import { EmptyState } from '@web/ui/EmptyState';
import { LoadedPage } from '@web/ui/PageState';
import { courseDialog, coursesQuery } from './careerApi';
import { CareerFrame } from './CareerFrame';

export function CoursesPage() {
  const page = useQuery(coursesQuery());
  return (
    <LoadedPage query={page} loading="Loading courses" errorTitle="Couldn't load your courses">
      {(data) => (
        <CareerFrame
          className="career-courses-page"
          title={data.title}
          subtitle={data.subtitle}
          action={{ label: 'Add', name: data.addLabel, run: () => courseDialog.open() }}
        >
          {data.empty ? (
            <EmptyState
              icon={<Award size={28} aria-hidden="true" />}
              title={data.empty.title}
              text={data.empty.text}
              action={{ label: data.empty.action, onClick: () => courseDialog.open() }}
              primary
            />
          ) : (
            <ul className="career-course-cards" aria-label="Courses and certifications">
              {data.cards.map((card) => (
                <li key={card.id}>
                  <button type="button" className="career-course" onClick={() => courseDialog.open({ id: card.id })}>
                    <strong>{card.title}</strong>
                    <span className="muted">
                      {card.line}
                      {card.hasCertificate && <Paperclip size={14} aria-label="Has certificate" role="img" />}
                    </span>
                    <span className={`career-bar${card.progress === 100 ? ' career-bar-reached' : ''}`}>
                      <span style={{ width: `${card.progress}%` }} />
                    </span>
                    <span>{card.progressText}</span>
                    {card.expiry && <span className={`career-expiry-${card.expiry.tone}`}>{card.expiry.text}</span>}
                  </button>
                </li>
              ))}
            </ul>
          )}
        </CareerFrame>
      )}
    </LoadedPage>
  );
}
