page backdrop=rooms/room16 speaker=Alba04 term=Story_AlbaGomin5_1
  figure worker5 sad x=0 y=-160 scale=0.65

page backdrop=story/backdrops/sky speaker=Alba04 term=Story_AlbaGomin5_2
  figure worker5 cry x=-70 y=-240 scale=1.3
  prop story/props/telescope x=130 y=-190 scale=0.9 flip

page backdrop=rooms/room16 speaker=Alba07 term=Story_AlbaGomin5_3
  figure worker8 determined x=-130 y=-175 scale=0.85
  figure worker5 shocked x=20 y=-175 scale=0.85 flip
  figure drovik1 happy x=160 y=-175 scale=0.7 flip
