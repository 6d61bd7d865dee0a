page backdrop=rooms/room13 speaker=Alba08 term=Story_AlbaGomin9_1
  figure worker9 worried x=0 y=-165 scale=0.75

page backdrop=story/backdrops/gloom speaker=Alba08 term=Story_AlbaGomin9_2
  figure worker9 cry x=0 y=-345 scale=1.95

page backdrop=story/backdrops/street speaker=Name_Drovik term=Story_AlbaGomin9_3
  figure drovik1 smile x=-125 y=-175 scale=0.9
  figure worker9 shocked x=125 y=-175 scale=0.9 flip
